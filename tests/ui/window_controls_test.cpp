// Controls on the offscreen display: a push button is a Qt button child of
// its window's client surface at the pixels the cell formula gives, follows
// its enabling, goes with its removal, and a click is read as the button's
// press with its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <cstdlib>

#include "offscreen_window_test.h"
#include "platform/screen_widgets.h"
#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/controls.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"

namespace quorix {
namespace {

class WindowControlsTest : public OffscreenWindowTest {
 protected:
  static QList<QPushButton*> buttons(const ConsoleRecord& r) {
    platform::PlatformWindow* w = platform::findWindow(windowOfConsole(r));
    return w->frame->client()->findChildren<QPushButton*>();
  }
};

TEST_F(WindowControlsTest, PushButtonIsAChildOfTheSurfaceAtItsCellPixels) {
  ConsoleRecord& r = currentConsole();
  addPushButton(r, 3, 10, "Save");
  ASSERT_EQ(buttons(r).size(), 1);
  QPushButton* button = buttons(r).front();
  const int h = r.cellHeight;
  EXPECT_EQ(button->text(), "Save");
  EXPECT_EQ(button->geometry(),
            QRect(10 * r.cellWidth + 4, 3 * h + 4 - h / 2, 6 * r.cellWidth, h + h / 2 - h % 2));
  EXPECT_TRUE(button->isVisibleTo(button->parentWidget()));
  enablePushButton(r, "Save", false);
  EXPECT_FALSE(button->isEnabled());
  enablePushButton(r, "Save", true);
  removePushButton(r, "Save");
  EXPECT_TRUE(buttons(r).isEmpty());
}

TEST_F(WindowControlsTest, AClickIsReadAsThePressWithTheButtonsText) {
  ConsoleRecord& r = currentConsole();
  addPushButton(r, 5, 2, "Go on");
  setEventMask(0x7F);
  while (pollEvent() != kEventNone) {
  }  // what the windows' making left queued
  buttons(r).front()->click();
  EXPECT_EQ(pollEvent(), kEventButton);
  EXPECT_EQ(eventRecord().buttonText, "Go on");
  consoleClear();
  EXPECT_TRUE(buttons(r).isEmpty());
}

}  // namespace
}  // namespace quorix
