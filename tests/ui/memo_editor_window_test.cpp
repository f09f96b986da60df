// The memo editor's window on the offscreen display: its text control and
// menus, what closes it and what it hands back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/memo_editor_window.h"
#include "platform/modal_frame.h"
#include "platform/screen_widgets.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

class MemoEditorWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string error;
    ASSERT_TRUE(startWindowSystem(error)) << error;
    // Focus moves only inside the active window.
    virtualScreen()->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != virtualScreen(); ++i)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  // Runs the editor on `text`; `act` runs once the window is up, with its
  // text control.
  static bool run(const std::u32string& start, std::u32string& text,
                  const std::function<void(QPlainTextEdit*)>& act, int limit = 200) {
    MemoWindowRequest request;
    request.title = "Memo";
    request.outer = {10, 10, 300, 200};
    request.text = start;
    request.limit = limit;
    text = start;
    QTimer::singleShot(0, [act] {
      auto edits = virtualScreen()->findChildren<QPlainTextEdit*>();
      ASSERT_EQ(edits.size(), 1);
      act(edits.front());
    });
    bool modified = false;
    EXPECT_TRUE(runMemoEditorWindow(request, text, modified));
    return modified;
  }

  static QMenu* menu(QPlainTextEdit* edit, const QString& title) {
    for (QMenu* m : edit->parentWidget()->findChildren<QMenu*>())
      if (m->title() == title) return m;
    return nullptr;
  }
  static QAction* action(QPlainTextEdit* edit, const QString& title, const QString& item) {
    if (QMenu* m = menu(edit, title))
      for (QAction* a : m->actions())
        if (a->text() == item) return a;
    return nullptr;
  }
};

TEST_F(MemoEditorWindowTest, UnchangedTextIsNotModified) {
  std::u32string text;
  const bool modified = run(U"one\ntwo", text, [](QPlainTextEdit* edit) {
    EXPECT_EQ(edit->toPlainText(), "one\ntwo");
    action(edit, "&File", "Close")->trigger();
  });
  EXPECT_FALSE(modified);
  EXPECT_EQ(text, U"one\ntwo");
}

TEST_F(MemoEditorWindowTest, TypedTextComesBackFromQuit) {
  std::u32string text;
  const bool modified = run(U"", text, [](QPlainTextEdit* edit) {
    edit->insertPlainText("abc");
    action(edit, "&File", "&Quit")->trigger();
  });
  EXPECT_TRUE(modified);
  EXPECT_EQ(text, U"abc");
}

TEST_F(MemoEditorWindowTest, NewAndOpenAreGreyedAndEditNeedsASelection) {
  std::u32string text;
  run(U"abc", text, [](QPlainTextEdit* edit) {
    EXPECT_FALSE(action(edit, "&File", "&New")->isEnabled());
    EXPECT_FALSE(action(edit, "&File", "&Open")->isEnabled());
    QMenu* editMenu = menu(edit, "&Edit");
    ASSERT_NE(editMenu, nullptr);
    emit editMenu->aboutToShow();
    EXPECT_FALSE(action(edit, "&Edit", "Cut")->isEnabled());
    EXPECT_FALSE(action(edit, "&Edit", "&Copy")->isEnabled());
    EXPECT_FALSE(action(edit, "&Edit", "Clear")->isEnabled());
    edit->selectAll();
    emit editMenu->aboutToShow();
    EXPECT_TRUE(action(edit, "&Edit", "Cut")->isEnabled());
    action(edit, "&Edit", "Clear")->trigger();
    EXPECT_EQ(edit->toPlainText(), "");
    action(edit, "&File", "Close")->trigger();
  });
  EXPECT_EQ(text, U"");
}

TEST_F(MemoEditorWindowTest, TheLimitStopsGrowthButALongerTextLoadsWhole) {
  std::u32string text;
  run(
      U"abcdef", text,
      [](QPlainTextEdit* edit) {
        EXPECT_EQ(edit->toPlainText(), "abcdef");
        edit->moveCursor(QTextCursor::End);
        edit->insertPlainText("g");
        EXPECT_EQ(edit->toPlainText(), "abcdef");
        action(edit, "&File", "Close")->trigger();
      },
      3);
  EXPECT_EQ(text, U"abcdef");
}

TEST_F(MemoEditorWindowTest, FocusOnABoxStaysFocusElsewhereCloses) {
  std::u32string text;
  // Looked at once the loop has had its turn; outlives a loop that ended.
  auto stillOpen = std::make_shared<bool>(false);
  const bool modified = run(U"", text, [stillOpen](QPlainTextEdit* edit) {
    edit->insertPlainText("kept");
    // A box of the runtime takes the focus: the editor stays.
    auto* box = new ModalFrame("Box");
    box->setFocusPolicy(Qt::StrongFocus);
    box->showModeless();
    box->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), box);
    QPointer<QPlainTextEdit> guard(edit);
    QTimer::singleShot(0, box, [stillOpen, guard, box] {
      *stillOpen = !guard.isNull();
      box->deleteLater();
      if (guard.isNull()) return;
      // Another window takes it: the editor closes, keeping the text.
      auto* other = new QWidget(virtualScreen());
      other->setFocusPolicy(Qt::StrongFocus);
      other->show();
      other->setFocus();
      QTimer::singleShot(0, other, [other] { other->deleteLater(); });
    });
  });
  EXPECT_TRUE(*stillOpen);
  EXPECT_TRUE(modified);
  EXPECT_EQ(text, U"kept");
}

// What reached the recording window's procedure, and what it then does.
std::vector<unsigned>& recorded() {
  static std::vector<unsigned> messages;
  return messages;
}
std::function<void()>& onRecorded() {
  static std::function<void()> act;
  return act;
}
intptr_t recordingProc(WindowId, unsigned message, uintptr_t, intptr_t) {
  if (message == kWmCreate || message == kWmSize) return 0;
  recorded().push_back(message);
  if (onRecorded()) onRecorded()();
  return 0;
}

// While the editor is open, messages for other windows reach their
// procedures (here one that closes the editor); the keys, clicks and
// private event messages queued for the program wait for it.
TEST_F(MemoEditorWindowTest, OtherWindowsMessagesAreServedWhileItIsOpen) {
  const WindowId other = createWindow("Other", WindowStyle{}, {400, 300, 100, 80}, recordingProc);
  ASSERT_NE(other, 0);
  Message m;
  while (peekMessage(m, 0, 0, true)) {
  }
  recorded().clear();
  std::u32string text;
  run(U"abc", text, [other](QPlainTextEdit* edit) {
    onRecorded() = [edit] { action(edit, "&File", "Close")->trigger(); };
    postMessage(other, kWmKeyDown, 'A', keyLParam(0, 'a'));
    postMessage(other, kMsgCommand, 201, 0);
    postMessage(other, kWmLButtonDown, 0, pointLParam(5, 5));
    postMessage(other, kWmSysCommand, kScClose, 0);
    // Should nothing be served, the editor still closes, a few turns on.
    QTimer::singleShot(0, edit, [edit] {
      QTimer::singleShot(0, edit, [edit] {
        QTimer::singleShot(0, edit, [edit] { action(edit, "&File", "Close")->trigger(); });
      });
    });
  });
  onRecorded() = nullptr;
  EXPECT_EQ(recorded(), std::vector<unsigned>{kWmSysCommand});
  const unsigned waiting[] = {kWmKeyDown, kMsgCommand, kWmLButtonDown};
  for (unsigned message : waiting) {
    ASSERT_TRUE(peekMessage(m, 0, 0, true)) << std::hex << message;
    EXPECT_EQ(m.message, message);
  }
  EXPECT_FALSE(peekMessage(m, 0, 0, false));
  destroyWindow(other);
}

}  // namespace
}  // namespace quorix::platform
