// The menu bar on the offscreen display: it sits under the caption, the
// client area and the console's visible rows shrink by it and grow back
// when it goes, its texts show their mnemonics underlined, a greyed item
// cannot be triggered and choosing an item is read as a menu event.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "offscreen_window_test.h"
#include "platform/screen_widgets.h"
#include "platform/surface_image.h"
#include "platform/window_menu_bar.h"
#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/menu_bar.h"
#include "ui/named_windows.h"

namespace quorix {
namespace {

class WindowMenuBarTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    releaseAllWindows();
    removeMenuBar();
  }
  void TearDown() override { removeMenuBar(); }

  static std::vector<MenuBarEntry> fileAndFind() {
    MenuBarEntry file{"&File", false, 0, {}, true};
    file.items = {{"Open", 201, false, true}, {"", 0, true, true}, {"Close", 203, false, true}};
    MenuBarEntry find{"F&ind", false, 0, {{"Next", 301, false, true}}, true};
    return {file, find};
  }
  static platform::WindowId mainWindowId() { return windowOfConsole(mainConsole()); }
  // The screen made the active window (the offscreen display leaves a
  // closed menu active) and `widget` given the focus.
  static void activate(QWidget* widget) {
    platform::virtualScreen()->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != platform::virtualScreen(); ++i)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    widget->setFocus();
  }
};

TEST_F(WindowMenuBarTest, TheClientAreaShrinksByTheBarAndTheRowsFollow) {
  ConsoleRecord& r = mainConsole();
  const platform::WindowId window = mainWindowId();
  int width = 0, height = 0, x = 0, y = 0;
  platform::clientSize(window, width, height);
  platform::clientOrigin(window, x, y);
  const int rows = r.visibleRows;

  showMenuBar(fileAndFind());
  int barWidth = 0, barHeight = 0, barX = 0, barY = 0;
  platform::clientSize(window, barWidth, barHeight);
  platform::clientOrigin(window, barX, barY);
  const int bar = height - barHeight;
  EXPECT_GT(bar, 10);
  EXPECT_EQ(barWidth, width);
  EXPECT_EQ(barY, y + bar);  // the bar is above the client area, under the caption
  EXPECT_EQ(barX, x);
  EXPECT_EQ(r.visibleRows, (barHeight - kCellMargin) / r.cellHeight);
  EXPECT_LT(r.visibleRows, rows);
  platform::WindowRect entry;
  ASSERT_TRUE(platform::menuBarEntryRect(window, 0, entry));
  EXPECT_GE(entry.y, y);
  EXPECT_LE(entry.y + entry.height, barY);

  removeMenuBar();
  platform::clientSize(window, barWidth, barHeight);
  EXPECT_EQ(barHeight, height);
  EXPECT_EQ(r.visibleRows, rows);
  EXPECT_FALSE(platform::menuBarEntryRect(window, 0, entry));
}

// The lowest row of dark pixels in an entry is its underline (no letter of
// these names reaches below the line): it starts under the mnemonic.
TEST_F(WindowMenuBarTest, MnemonicsAreUnderlined) {
  showMenuBar(fileAndFind());
  const QImage screen = platform::grabScreen();
  const struct {
    int entry;
    bool underFirstLetter;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    platform::WindowRect rect;
    ASSERT_TRUE(platform::menuBarEntryRect(mainWindowId(), c.entry, rect));
    int textLeft = rect.x + rect.width, lowest = -1;
    for (int py = rect.y; py < rect.y + rect.height; ++py)
      for (int px = rect.x; px < rect.x + rect.width; ++px)
        if (qGray(screen.pixel(px, py)) < 96) {
          textLeft = std::min(textLeft, px);
          lowest = std::max(lowest, py);
        }
    ASSERT_GE(lowest, 0) << "entry " << c.entry << " shows no text";
    int runStart = -1, runLength = 0;
    for (int px = rect.x; px < rect.x + rect.width; ++px)
      if (qGray(screen.pixel(px, lowest)) < 96) {
        if (runStart < 0) runStart = px;
        ++runLength;
      }
    EXPECT_GE(runLength, 3) << "entry " << c.entry;
    if (c.underFirstLetter)
      EXPECT_LE(runStart - textLeft, 1) << "entry " << c.entry;
    else
      EXPECT_GE(runStart - textLeft, 4) << "entry " << c.entry;
  }
}

TEST_F(WindowMenuBarTest, ChoosingAnItemIsAMenuEvent) {
  std::vector<MenuBarEntry> entries = fileAndFind();
  showMenuBar(entries);
  setMenuBarEnabled(0, 0, false);
  setEventMask(0x02);
  while (pollEvent() != kEventNone) {
  }  // what the windows' making left queued
  platform::PlatformWindow* window = platform::findWindow(mainWindowId());
  ASSERT_NE(window, nullptr);
  auto* bar = dynamic_cast<QMenuBar*>(window->menuBar);
  ASSERT_NE(bar, nullptr);
  QMenu* file = bar->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_FALSE(file->actions().at(0)->isEnabled());
  EXPECT_TRUE(file->actions().at(1)->isSeparator());
  file->actions().at(0)->trigger();  // greyed: nothing
  EXPECT_EQ(pollEvent(), kEventNone);
  file->actions().at(2)->trigger();
  EXPECT_EQ(pollEvent(), kEventMenu);
  EXPECT_EQ(eventRecord().eventMenu - 1, 1);  // HMENU()
  EXPECT_EQ(eventRecord().eventItem, 3);      // VMENU()
}

// Alt with a bar entry's mnemonic letter opens that entry's menu, as a
// click on it would; the letter does not reach the program as a key.
TEST_F(WindowMenuBarTest, AltAndTheMnemonicOpenTheMenu) {
  showMenuBar(fileAndFind());
  // A named window of the program has the keyboard in the second case.
  ASSERT_EQ(defineWindow("NOTES", 2, 2, 8, 30, -1), 0);
  ConsoleRecord* notes = &currentConsole();
  setCurrentConsole(mainConsole());
  while (pollEvent() != kEventNone) {
  }
  platform::PlatformWindow* window = platform::findWindow(mainWindowId());
  ASSERT_NE(window, nullptr);
  auto* bar = dynamic_cast<QMenuBar*>(window->menuBar);
  ASSERT_NE(bar, nullptr);
  const struct {
    Qt::Key key;
    int entry;
    const ConsoleRecord* typedIn;
  } cases[] = {{Qt::Key_I, 1, &mainConsole()}, {Qt::Key_F, 0, notes}};
  for (const auto& c : cases) {
    QWidget* client = platform::findWindow(windowOfConsole(*c.typedIn))->frame->client();
    activate(client);
    QMenu* menu = bar->actions().at(c.entry)->menu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(client, c.key, Qt::AltModifier);
    for (int i = 0; i < 20 && !menu->isVisible(); ++i) QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible()) << "entry " << c.entry;
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
  }
  EXPECT_EQ(pollEvent(), kEventNone);
}

}  // namespace
}  // namespace quorix
