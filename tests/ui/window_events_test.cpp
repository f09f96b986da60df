// The event loop and the key readers on the offscreen display: typeahead is
// thrown away whole, a peek leaves the key, and clicks and keys come out of
// the loop in the order the window got them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdlib>

#include "platform/messages.h"
#include "platform/screen_widgets.h"
#include "platform/window_system.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"

namespace quorix {
namespace {

class WindowEventsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FrontendOptions options;
    options.batch = false;
    setFrontendOptions(options);
  }
  platform::WindowId window() { return windowOfConsole(mainConsole()); }
  void type(int key, const QString& text) {
    // The window (and with it the application) first: an event made before
    // the application exists makes Qt keep a keyboard device nobody frees.
    QWidget* client = platform::findWindow(window())->frame->client();
    QCoreApplication::postEvent(client, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  }
};

// Ordinary characters arrive as key-downs that type them: the discard must
// not stop at the first of them, leaving its character behind.
TEST_F(WindowEventsTest, TypeaheadIsDiscardedWhole) {
  type(Qt::Key_A, "a");
  type(Qt::Key_B, "b");
  type(Qt::Key_F2, "");
  type(Qt::Key_C, "c");
  platform::Message waiting;
  platform::peekMessage(waiting, 0, 0, false);  // lets Qt deliver them
  discardTypeahead();
  EXPECT_EQ(pollKey(), 0);
  EXPECT_FALSE(platform::peekMessage(waiting, platform::kWmKeyFirst, platform::kWmKeyLast, false));
}

TEST_F(WindowEventsTest, PeekLeavesTheKey) {
  type(Qt::Key_X, "x");
  type(Qt::Key_F3, "");
  EXPECT_EQ(peekKey(), 'x');
  EXPECT_EQ(peekKey(), 'x');
  EXPECT_EQ(waitKey(), 'x');
  EXPECT_EQ(peekKey(), 552);
  EXPECT_EQ(waitKey(), 552);
  EXPECT_EQ(peekKey(), 0);
}

TEST_F(WindowEventsTest, ClicksAndKeysInTheirOrder) {
  const ConsoleRecord& record = mainConsole();
  const int x = kCellMargin + 7 * record.cellWidth + 1;
  const int y = kCellMargin + 3 * record.cellHeight + 1;
  platform::postMessage(window(), platform::kWmLButtonDown, 1, platform::pointLParam(x, y));
  type(Qt::Key_Q, "q");
  platform::postMessage(window(), platform::kWmLButtonUp, 0, platform::pointLParam(x, y));
  EXPECT_EQ(waitEvent(), kEventClick);
  EXPECT_EQ(eventRecord().mouseRow, 3);
  EXPECT_EQ(eventRecord().mouseCol, 7);
  EXPECT_EQ(eventRecord().mouseState, 1);
  EXPECT_EQ(waitEvent(), kEventKey);
  EXPECT_EQ(eventRecord().lastKey, 'q');
  EXPECT_EQ(pollEvent(), kEventNone);  // the button-up is no event
  EXPECT_EQ(eventRecord().mouseState, 0);
}

}  // namespace
}  // namespace quorix
