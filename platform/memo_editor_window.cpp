#include "platform/memo_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/modal_frame.h"
#include "platform/screen_widgets.h"
#include "platform/socket_watch.h"

namespace quorix::platform {
namespace {

const WindowStyle kMemoStyle{true, true, false};

class MemoFrame : public QWidget {
 public:
  explicit MemoFrame(const QString& title) : QWidget(virtualScreen()), title_(title) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paintWindowFrame(painter, rect(), title_, kMemoStyle);
  }

 private:
  QString title_;
};

// Focus that moves into one of our boxes or menus stays with the editor.
bool ownPopupOrBox(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (qobject_cast<QMenu*>(w) || dynamic_cast<ModalFrame*>(w)) return true;
  return false;
}

// The messages window procedures serve: not the keys, clicks and private
// event messages, which wait for the program's next read (a window
// procedure would only drop them), nor the quit, which ends the editor.
constexpr unsigned kServedRanges[][2] = {{1, kWmQuit - 1},
                                         {kWmQuit + 1, kWmKeyFirst - 1},
                                         {kWmKeyLast + 1, kWmMouseFirst - 1},
                                         {kWmMouseLast + 1, kPrivateFirst - 1},
                                         {kPrivateLast + 1, ~0u}};

bool takeServedMessage(Message& m) {
  for (const auto& range : kServedRanges)
    if (peekMessage(m, range[0], range[1], true)) return true;
  return false;
}

// Runs until `open` turns false: the host's events for the editor and every
// other window, and the runtime's own messages for their procedures.
void serveUntilClosed(const bool& open) {
  Message m;
  while (open && !peekMessage(m, kWmQuit, kWmQuit, false)) {
    if (takeServedMessage(m)) {
      dispatchMessage(m);
      continue;
    }
    // The peeks let the host deliver its events, which may have closed it.
    if (open) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace

bool runMemoEditorWindow(const MemoWindowRequest& request, std::u32string& text, bool& modified) {
  if (!virtualScreen()) return false;
  MemoFrame frame(QString::fromStdString(request.title));
  frame.setGeometry(request.outer.x, request.outer.y, request.outer.width, request.outer.height);
  auto* content = new QWidget(&frame);
  content->setGeometry(clientRectIn(frame.size(), kMemoStyle));
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(content);
  auto* edit = new QPlainTextEdit(content);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit->setPlainText(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
  edit->document()->setModified(false);
  layout->setMenuBar(bar);
  layout->addWidget(edit);

  bool open = true;
  bool abandoned = false;
  auto close = [&open] { open = false; };

  QMenu* file = bar->addMenu("&File");
  file->addAction("&New")->setEnabled(false);
  file->addAction("&Open")->setEnabled(false);
  QObject::connect(file->addAction("Close"), &QAction::triggered, close);
  file->addSeparator();
  QObject::connect(file->addAction("&Quit"), &QAction::triggered, close);
  QMenu* editMenu = bar->addMenu("&Edit");
  QAction* undo = editMenu->addAction("Undo");
  editMenu->addSeparator();
  QAction* cut = editMenu->addAction("Cut");
  QAction* copy = editMenu->addAction("&Copy");
  QAction* paste = editMenu->addAction("Paste");
  QAction* clear = editMenu->addAction("Clear");
  QObject::connect(undo, &QAction::triggered, edit, &QPlainTextEdit::undo);
  QObject::connect(cut, &QAction::triggered, edit, &QPlainTextEdit::cut);
  QObject::connect(copy, &QAction::triggered, edit, &QPlainTextEdit::copy);
  QObject::connect(paste, &QAction::triggered, edit, &QPlainTextEdit::paste);
  QObject::connect(clear, &QAction::triggered, edit,
                   [edit] { edit->textCursor().removeSelectedText(); });
  QObject::connect(editMenu, &QMenu::aboutToShow, editMenu, [=] {
    const bool selection = edit->textCursor().hasSelection();
    cut->setEnabled(selection);
    copy->setEnabled(selection);
    clear->setEnabled(selection);
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    undo->setEnabled(edit->document()->isUndoAvailable());
  });

  // The control holds at most `limit` characters, but a longer text is
  // loaded whole: only growth beyond both is refused.
  const int limit = std::max<int>(request.limit, static_cast<int>(text.size()));
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
    if (edit->document()->characterCount() - 1 <= limit) return;
    QTextCursor cursor = edit->textCursor();
    while (edit->document()->characterCount() - 1 > limit && cursor.position() > 0)
      cursor.deletePreviousChar();
    QApplication::beep();
  });

  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &frame);
  QObject::connect(save, &QShortcut::activated, close);
  auto* drop = new QShortcut(QKeySequence(Qt::Key_Escape), &frame);
  QObject::connect(drop, &QShortcut::activated, [&] {
    abandoned = true;
    open = false;
  });
  // Clicking another window ends the edit, keeping what was typed.
  // Tied to the frame: a window procedure served meanwhile may end the
  // program, and the connection must not outlive what it refers to.
  QObject::connect(qApp, &QApplication::focusChanged, &frame, [&](QWidget*, QWidget* now) {
    if (!now || frame.isAncestorOf(now) || ownPopupOrBox(now)) return;
    open = false;
  });

  frame.show();
  frame.raise();
  edit->setFocus();
  const HostLoopServing serving;
  serveUntilClosed(open);
  frame.hide();
  modified = !abandoned && edit->document()->isModified();
  if (modified) text = edit->toPlainText().toStdU32String();
  return true;
}

}  // namespace quorix::platform
