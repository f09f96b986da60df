/*
 * Runs a framed child widget of the virtual screen as a dialog. exec shows it, disables the other
 * open dialogs and spins a local event loop; done stores the result and stops that loop, after
 * which exec undoes its changes and returns the result. Dialogs may nest, each exec having its own
 * loop on the stack.
 */
#include "platform/modal_frame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include "platform/console_font.h"
#include "platform/qt_fonts.h"
#include "platform/screen_widgets.h"
#include "platform/socket_watch.h"

namespace quorix::platform {
namespace {

const WindowStyle kDialogStyle{true, false, false};

}  // namespace

// Multiplies before dividing to lose less: with an average width of 7, 10 units give 70 / 4 = 17
// pixels.
int dialogUnitsX(int units) { return units * consoleFontMetrics().averageCharWidth / 4; }
int dialogUnitsY(int units) { return units * consoleFontMetrics().height / 8; }

ModalFrame::ModalFrame(const QString& caption)
    : QWidget(virtualScreen()), caption_(caption), content_(new QWidget(this)) {
  setFont(dialogQFont());
  content_->setFont(dialogQFont());
  content_->setAutoFillBackground(true);
  QPalette palette = content_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  content_->setPalette(palette);
  hide();
}

void ModalFrame::setContentSize(const QSize& size) {
  const FrameMetrics& m = frameMetrics();
  resize(size.width() + 2 * m.border, size.height() + m.captionHeight + 2 * m.border);
  content_->setGeometry(clientRectIn(this->size(), kDialogStyle));
}

void ModalFrame::centreOnScreen() {
  const FrameMetrics& m = frameMetrics();
  move((m.screenWidth - width()) / 2, (m.screenHeight - height()) / 2);
}

void ModalFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintWindowFrame(painter, rect(), caption_, kDialogStyle);
}

int ModalFrame::exec(QWidget* focus) {
  // A QPointer turns null if the widget is destroyed while the loop runs, so the focus is not
  // given back to a dead object.
  QPointer<QWidget> previousFocus = QApplication::focusWidget();
  show();
  raise();
  if (focus) focus->setFocus();
  // Dialogs already open wait beneath this one.
  QList<QPointer<ModalFrame>> beneath;
  for (ModalFrame* other : parentWidget()->findChildren<ModalFrame*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->isVisible() && other->isEnabled()) {
      // Only dialogs still enabled are recorded, so one that an outer dialog has disabled stays
      // disabled when this one ends.
      other->setEnabled(false);
      beneath.append(other);
    }
  QEventLoop loop;
  loop_ = &loop;
  ++modalDepth();
  const HostLoopServing serving;
  loop.exec();
  --modalDepth();
  for (const QPointer<ModalFrame>& other : beneath)
    if (other) other->setEnabled(true);
  // The loop is a local of exec; clearing the pointer keeps a later done from reaching it.
  loop_ = nullptr;
  hide();
  if (previousFocus) previousFocus->setFocus();
  return result_;
}

void ModalFrame::done(int result) {
  result_ = result;
  if (loop_) loop_->quit();
}

void ModalFrame::showModeless() {
  show();
  raise();
}

}  // namespace quorix::platform
