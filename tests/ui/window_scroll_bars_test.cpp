// Scroll bars of console windows on the offscreen display: they take their
// room from the client area, what the user does with them comes out of the
// event loop as scroll events, the thumb moves only where the program puts
// it, and a bar taken away leaves the client area as it was.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <cstdlib>

#include "offscreen_window_test.h"
#include "platform/screen_widgets.h"
#include "platform/window_scroll_bars.h"
#include "platform/window_system.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"

namespace quorix {
namespace {

// Window style kind 1 with a vertical (0x40) and a horizontal (0x80) bar.
constexpr int kStyleWithBars = 1 | 0x40 | 0x80;

class WindowScrollBarsTest : public OffscreenWindowTest {
 protected:
  void SetUp() override { releaseAllWindows(); }
  void TearDown() override { releaseAllWindows(); }

  // A named window of 8 rows and 30 columns, left current.
  static ConsoleRecord& openWindow(const std::string& name, int style) {
    EXPECT_EQ(defineWindow(name, 2, 2, 9, 31, style), 0);
    while (pollEvent() != kEventNone) {
    }  // what the window's making left queued
    return currentConsole();
  }
  static QScrollBar* bar(const ConsoleRecord& record, int which) {
    platform::PlatformWindow* window = platform::findWindow(windowOfConsole(record));
    return window ? static_cast<QScrollBar*>(window->scrollBars[which]) : nullptr;
  }
};

TEST_F(WindowScrollBarsTest, TheBarsTakeTheirRoomFromTheClientArea) {
  const ConsoleRecord& plain = openWindow("PLAIN", 1);
  int plainWidth = 0, plainHeight = 0;
  platform::clientSize(windowOfConsole(plain), plainWidth, plainHeight);
  EXPECT_EQ(bar(plain, 0), nullptr);
  EXPECT_EQ(bar(plain, 1), nullptr);
  const ConsoleRecord& barred = openWindow("BARRED", kStyleWithBars);
  int width = 0, height = 0;
  platform::clientSize(windowOfConsole(barred), width, height);
  const int thickness = platform::scrollBarThickness();
  // The window is made taller by the horizontal bar, not wider by the
  // vertical one.
  EXPECT_EQ(height, plainHeight);
  EXPECT_EQ(width, plainWidth - thickness);
  EXPECT_EQ(barred.visibleCols, plain.visibleCols - thickness / barred.cellWidth);
  ASSERT_NE(bar(barred, 0), nullptr);
  ASSERT_NE(bar(barred, 1), nullptr);
  EXPECT_EQ(bar(barred, 1)->maximum(), kConsoleScrollMax);
  EXPECT_TRUE(barred.hasScrollBar[0] && barred.hasScrollBar[1]);
}

TEST_F(WindowScrollBarsTest, WhatTheUserDoesIsAScrollEventAndTheThumbStays) {
  ConsoleRecord& record = openWindow("BARRED", kStyleWithBars);
  setConsoleScrollPosition(record, 0, 40);
  setConsoleScrollPosition(record, 1, 100);
  const struct {
    int bar;
    QAbstractSlider::SliderAction action;
    int menu;  // HMENU() + 1
    int item;  // VMENU()
    int row;   // MROW()
  } cases[] = {
      {1, QAbstractSlider::SliderSingleStepSub, 2, 1, 100},
      {1, QAbstractSlider::SliderSingleStepAdd, 2, 2, 100},
      {1, QAbstractSlider::SliderPageStepSub, 2, 3, 100},
      {1, QAbstractSlider::SliderPageStepAdd, 2, 4, 100},
      {0, QAbstractSlider::SliderSingleStepAdd, 1, 2, 40},
  };
  for (const auto& c : cases) {
    bar(record, c.bar)->triggerAction(c.action);
    ASSERT_EQ(pollEvent(), kEventScroll) << "item " << c.item;
    const EventRecord& ev = eventRecord();
    EXPECT_EQ(ev.eventMenu, c.menu) << "item " << c.item;
    EXPECT_EQ(ev.eventItem, c.item);
    EXPECT_EQ(ev.mouseRow, c.row) << "item " << c.item;
    EXPECT_EQ(bar(record, c.bar)->value(), c.bar ? 100 : 40) << "item " << c.item;
  }
  // A drag reports where the thumb was let go, once; the program places it.
  QScrollBar* down = bar(record, 1);
  down->setSliderDown(true);
  down->setSliderPosition(300);
  EXPECT_EQ(pollEvent(), kEventNone);
  down->setSliderDown(false);
  ASSERT_EQ(pollEvent(), kEventScroll);
  EXPECT_EQ(eventRecord().eventItem, 5);
  EXPECT_EQ(eventRecord().mouseRow, 301);
  EXPECT_EQ(down->value(), 100);
  EXPECT_EQ(down->sliderPosition(), 100);
  setConsoleScrollPosition(record, 1, 300);
  EXPECT_EQ(down->value(), 300);
  EXPECT_EQ(record.scrollPosition[1], 300);
}

TEST_F(WindowScrollBarsTest, ABarTakenAwayLeavesTheClientAreaAsItWas) {
  ConsoleRecord& record = openWindow("BARRED", kStyleWithBars);
  const platform::WindowId window = windowOfConsole(record);
  int width = 0, height = 0;
  platform::clientSize(window, width, height);
  const platform::WindowRect before = platform::windowRect(window);
  const int thickness = platform::scrollBarThickness();
  const struct {
    int bar;
    int narrower;
    int shorter;
  } cases[] = {{0, 0, thickness}, {1, thickness, thickness}};
  for (const auto& c : cases) {
    removeConsoleScrollBar(record, c.bar);
    EXPECT_EQ(bar(record, c.bar), nullptr) << "bar " << c.bar;
    EXPECT_FALSE(record.hasScrollBar[c.bar]);
    const platform::WindowRect now = platform::windowRect(window);
    EXPECT_EQ(now.width, before.width - c.narrower) << "bar " << c.bar;
    EXPECT_EQ(now.height, before.height - c.shorter) << "bar " << c.bar;
    int nowWidth = 0, nowHeight = 0;
    platform::clientSize(window, nowWidth, nowHeight);
    EXPECT_EQ(nowWidth, width) << "bar " << c.bar;
    EXPECT_EQ(nowHeight, height) << "bar " << c.bar;
  }
}

}  // namespace
}  // namespace quorix
