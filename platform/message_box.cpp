/*
 * Builds a box from Qt labels and buttons inside a ModalFrame and blocks in that frame's event
 * loop until a choice is made. The button set is turned into ids with labels, a click passes its
 * id to the frame's done, and the same id comes back from exec as the answer. Escape and Enter
 * work through shortcuts on the content widget and end in the same done call.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "platform/modal_frame.h"
#include "platform/screen_widgets.h"

namespace quorix::platform {
namespace {

struct ButtonSpec {
  int id;
  const char* label;
};

std::vector<ButtonSpec> buttonsOf(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::kOk: return {{kIdOk, "OK"}};
    case MessageBoxButtons::kOkCancel: return {{kIdOk, "OK"}, {kIdCancel, "Cancel"}};
    case MessageBoxButtons::kAbortRetryIgnore:
      return {{kIdAbort, "&Abort"}, {kIdRetry, "&Retry"}, {kIdIgnore, "&Ignore"}};
    case MessageBoxButtons::kYesNoCancel:
      return {{kIdYes, "&Yes"}, {kIdNo, "&No"}, {kIdCancel, "Cancel"}};
  }
  // Reached only by a value outside the enumerators; the box still gets a button that can close
  // it.
  return {{kIdOk, "OK"}};
}

// Gives the id that Escape stands for. The button ids start at 1, so 0 is free to mean that the
// key has no effect.
int escapeResult(MessageBoxButtons buttons) {
  switch (buttons) {
    case MessageBoxButtons::kOk: return kIdOk;
    case MessageBoxButtons::kAbortRetryIgnore: return 0;  // no Cancel: Escape does nothing
    default: return kIdCancel;
  }
}

QStyle::StandardPixmap pixmapOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::kStop: return QStyle::SP_MessageBoxCritical;
    case MessageBoxIcon::kExclamation: return QStyle::SP_MessageBoxWarning;
    case MessageBoxIcon::kQuestion: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

}  // namespace

int showMessageBox(const std::string& caption, const std::string& utf8Text,
                   MessageBoxButtons buttons, MessageBoxIcon icon) {
  // Without a screen nobody can answer: take what Escape would, else Abort.
  if (!virtualScreen()) return escapeResult(buttons) ? escapeResult(buttons) : kIdAbort;
  ModalFrame frame(QString::fromStdString(caption));
  QWidget* content = frame.content();
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(16, 14, 16, 12);
  layout->setSpacing(14);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  if (icon != MessageBoxIcon::kNone) {
    auto* iconLabel = new QLabel(content);
    iconLabel->setPixmap(QApplication::style()->standardIcon(pixmapOf(icon)).pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop);
    top->addWidget(iconLabel);
  }
  auto* text = new QLabel(QString::fromStdString(utf8Text), content);
  // Without this QLabel guesses the format, and a message containing tags would be shown as rich
  // text.
  text->setTextFormat(Qt::PlainText);
  top->addWidget(text, 1);
  layout->addLayout(top);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  QPushButton* first = nullptr;
  for (const ButtonSpec& spec : buttonsOf(buttons)) {
    auto* button = new QPushButton(QString::fromLatin1(spec.label), content);
    button->setMinimumWidth(76);
    // Copied so that the click handler holds the number itself: the list that spec refers to is
    // gone once the loop ends.
    int id = spec.id;
    QObject::connect(button, &QPushButton::clicked, &frame, [&frame, id] { frame.done(id); });
    row->addWidget(button);
    // The first button gets the focus from exec, so Enter presses it until the user moves on.
    if (!first) first = button;
  }
  row->addStretch(1);
  layout->addLayout(row);
  int onEscape = escapeResult(buttons);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), content);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(escape, &QShortcut::activated, &frame, [&frame, onEscape] {
    if (onEscape) frame.done(onEscape);
  });
  // Qt reports the main Return key and the keypad's Enter as different keys, so each needs its own
  // shortcut.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), content);
    enter->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(enter, &QShortcut::activated, &frame, [] {
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) button->click();
    });
  }
  // Widens a small box only: a hint of 150 by 90 becomes 200 by 90, while one of 320 by 90 stays
  // as it is.
  frame.setContentSize(layout->sizeHint().expandedTo(QSize(200, 0)));
  frame.centreOnScreen();
  return frame.exec(first);
}

}  // namespace quorix::platform
