// The main console in a window on the offscreen display: glyphs land in the
// cells the cell metrics give, incremental drawing agrees with a repaint
// from the grid, and the dialogs draw where their layouts say.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/dialog_units.h"
#include "platform/screen_widgets.h"
#include "platform/surface_image.h"
#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

// Text goes in through the console calls, and the result is read back as pixels, from the
// console's own surface or from the whole virtual screen, and compared with the cell metrics or
// with a full repaint. All tests share the one main console, whose text is cleared before each of
// them. Other settings, such as the title, stay as a test leaves them. The last tests work the
// other way round, posting Qt keys and system messages and reading what waitKey() and pollKey()
// make of them.
class WindowConsoleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    FrontendOptions options;
    options.batch = false;
    options.answers = {"ok", "cancel"};
    setFrontendOptions(options);
  }
  void SetUp() override { consoleClear(); }

  ConsoleRecord& record() { return mainConsole(); }
  QImage surface() { return platform::windowSurfaceImage(windowOfConsole(record())); }
  // Rows and columns count from 0, so (24, 79) is the last cell of a screen of 25 by 80. The
  // cursor stays after the text.
  void writeAt(int row, int col, const std::string& text) {
    consoleSetCursor(row, col);
    consoleWrite(text.data(), static_cast<int>(text.size()));
  }
};

TEST_F(WindowConsoleTest, MainWindowHasTheConsoleGeometry) {
  const ConsoleRecord& r = record();
  EXPECT_EQ(r.visibleRows, 25);
  EXPECT_GE(r.visibleCols, 80);
  EXPECT_GT(r.cellWidth, 4);
  EXPECT_GT(r.cellHeight, 8);
  QImage image = surface();
  EXPECT_GE(image.width(), 80 * r.cellWidth + 4);
  EXPECT_GE(image.height(), 25 * r.cellHeight + 4);
  EXPECT_EQ(platform::windowTitle(windowOfConsole(r)), "Zarvon Executive");
  consoleSetTitle("CUSTOMER");
  EXPECT_EQ(platform::windowTitle(windowOfConsole(r)), "CUSTOMER");
}

TEST_F(WindowConsoleTest, GlyphsLandInsideTheirCellsAndNowhereElse) {
  const ConsoleRecord& r = record();
  writeAt(2, 5, "HELLO");
  writeAt(10, 40, "#");
  // The corner cell is a case of its own: if writing there scrolled the grid, HELLO would move up
  // a row and its ink would fall outside the expected cells.
  writeAt(24, 79, "W");
  std::set<std::pair<int, int>> written;
  for (int c = 5; c < 10; ++c) written.insert({2, c});
  written.insert({10, 40});
  written.insert({24, 79});

  QImage image = surface();
  QRgb background = QColor::fromRgb(backgroundRgb(colorSlots().colorStandard)).rgb();
  std::set<std::pair<int, int>> inked;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == background) continue;
      // The margins must be ruled out before the division below. It rounds towards zero, so ink at
      // x 1 would give (1 - 4) / cellWidth = 0 and pass as column 0.
      ASSERT_GE(x, 4) << "ink in the left margin at y " << y;
      ASSERT_GE(y, 4) << "ink in the top margin at x " << x;
      std::pair<int, int> cell{(y - 4) / r.cellHeight, (x - 4) / r.cellWidth};
      ASSERT_TRUE(written.count(cell))
          << "ink at " << x << "," << y << " in cell " << cell.first << "," << cell.second;
      inked.insert(cell);
    }
  // The loop has shown that no other cell holds ink; equality adds that each written cell holds
  // some.
  EXPECT_EQ(inked, written);
}

TEST_F(WindowConsoleTest, IncrementalDrawingMatchesARepaintFromTheGrid) {
  for (int i = 0; i < 30; ++i) {
    std::string line = "\r\nline " + std::to_string(i);
    consoleWrite(line.data(), static_cast<int>(line.size()));
  }
  // The last line scrolled up to the last visible row.
  EXPECT_EQ(consoleRow(), 24);
  EXPECT_EQ(consoleCellChar(24, 5), '2');
  EXPECT_EQ(consoleCellChar(24, 6), '9');
  EXPECT_EQ(consoleCellChar(0, 5), '5');  // "line 5" is the top row now
  // A run in another attribute and a cleared stretch, drawn after the scrolling, bring these ways
  // of drawing into the comparison too.
  consoleWriteRun(3, 10, "inverse", 7, 0x70);
  consoleSetAttribute(colorSlots().colorStandard);
  clearCells(record(), 5, 2, 4, static_cast<uint8_t>(record().background));
  // Must be taken before the repaint, which draws over the same surface.
  QImage drawn = surface();
  repaintConsole(record());
  QImage repainted = surface();
  ASSERT_EQ(drawn.size(), repainted.size());
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) differing += drawn.pixel(x, y) != repainted.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(WindowConsoleTest, BoxesOnADisplayNobodyWatchesAreAnsweredByRule) {
  // The order of the three calls matters: each box takes the next answer from the list set for the
  // suite, and the third, finding none, must return without waiting.
  EXPECT_TRUE(confirmBox("Exit this Program?"));                       // "ok"
  EXPECT_EQ(confirmBox2("one", "two"), 0);                             // "cancel"
  EXPECT_EQ(choiceBox("Variable not found", "Line 3"), kAnswerAbort);  // none left
}

TEST_F(WindowConsoleTest, FullProgressBarReachesX378) {
  showProgress("Sorting File CUSTOMER", 0, 10);
  showProgress("", 10, 10);
  int x = 0, y = 0;
  // The dialog is a window of its own and does not show in the console's surface, so its place is
  // worked out in screen coordinates and read from a grab of the screen.
  platform::clientOrigin(windowOfConsole(record()), x, y);
  // The layout places the dialog at (50, 51) in its owner; the bar is drawn
  // in the dialog's client area, below its caption.
  x += platform::dialogUnitsX(50) + platform::frameMetrics().border;
  y += platform::dialogUnitsY(51) + platform::frameMetrics().border +
       platform::frameMetrics().captionHeight;
  QImage screen = platform::grabScreen();
  const QRgb bar = qRgb(215, 95, 15);
  // The filled part runs from 10 to 377. The end of 378 is exclusive, so the pixel there must have
  // another colour, and 9 belongs to the frame.
  EXPECT_EQ(screen.pixel(x + 10, y + 40), bar);
  EXPECT_EQ(screen.pixel(x + 377, y + 40), bar);
  EXPECT_NE(screen.pixel(x + 378, y + 40), bar);
  EXPECT_EQ(screen.pixel(x + 9, y + 40), qRgb(0, 0, 0));  // the frame
  // A total of 0 takes the dialog down. The grab is a copy, so a new one is needed to see the
  // change.
  showProgress("", 0, 0);
  screen = platform::grabScreen();
  EXPECT_NE(screen.pixel(x + 100, y + 40), bar);  // closed
}

TEST_F(WindowConsoleTest, ScreenshotOfTheVirtualScreen) {
  writeAt(0, 0, "shot");
  std::string path = (std::filesystem::temp_directory_path() / "quorix-ui-shot.png").string();
  ASSERT_TRUE(platform::saveScreenshot(path));
  // The image is read into memory here, so the file can be removed before the pixels are compared.
  QImage shot(QString::fromStdString(path));
  std::filesystem::remove(path);
  EXPECT_EQ(shot.width(), platform::frameMetrics().screenWidth);
  EXPECT_EQ(shot.height(), platform::frameMetrics().screenHeight);
  // The client area starts inside the frame of the window placed at (2, 2).
  int x = 0, y = 0;
  platform::clientOrigin(windowOfConsole(record()), x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 3 + platform::frameMetrics().captionHeight);
  QImage client = surface();
  int same = 0, total = 0;
  // This corner contains the start of the text written at (0, 0), so the comparison covers glyphs
  // as well as background.
  for (int py = 0; py < 40; ++py)
    for (int px = 0; px < 60; ++px, ++total)
      same += shot.pixel(x + px, y + py) == client.pixel(px, py);
  EXPECT_EQ(same, total);
}

// Keys typed into the console window, as Qt delivers them, come out of
// waitKey() as runtime key codes and code-page characters.
TEST_F(WindowConsoleTest, TypedKeysBecomeKeyCodes) {
  platform::PlatformWindow* window = platform::findWindow(windowOfConsole(record()));
  ASSERT_NE(window, nullptr);
  // The key events go to the client widget inside the frame, not to the frame itself.
  QWidget* surface = window->frame->client();
  struct Typed {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int expected;
  };
  const Typed typed[] = {
      {Qt::Key_F2, Qt::NoModifier, "", 551},
      {Qt::Key_A, Qt::NoModifier, "a", 'a'},
      {Qt::Key_Home, Qt::ControlModifier, "", 539},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), 0xE9},
      {Qt::Key_Tab, Qt::ShiftModifier, "", 65295},
      {Qt::Key_C, Qt::ControlModifier, "", 3},
      {Qt::Key_Escape, Qt::NoModifier, "", 27},
      {Qt::Key_F10, Qt::ControlModifier, "", 1559},
  };
  // postEvent() takes ownership of each event, so they are created with new and not deleted here.
  // They wait in Qt's queue in this order until waitKey() lets Qt deliver them.
  for (const Typed& t : typed)
    QCoreApplication::postEvent(surface,
                                new QKeyEvent(QEvent::KeyPress, t.key, t.modifiers, t.text));
  for (const Typed& t : typed) EXPECT_EQ(waitKey(), t.expected) << "Qt key " << t.key;
  // Each press must give exactly one code; a second one from the same press would still be waiting
  // here.
  EXPECT_EQ(pollKey(), 0);
}

// Thrown in place of ending the program. Being a type of its own, it cannot be confused with
// another exception that waitKey() might let through.
struct CloseConfirmed {};

TEST_F(WindowConsoleTest, SystemCloseAsksAndRunsTheCloseHandler) {
  FrontendOptions options;
  options.answers = {"cancel", "ok"};
  setFrontendOptions(options);
  setCloseRequestHandler([] { throw CloseConfirmed{}; });
  platform::WindowId main = windowOfConsole(record());
  // Gives the first waitKey() a key to return after the close has been declined; without one it
  // would go on waiting.
  QCoreApplication::postEvent(platform::findWindow(main)->frame->client(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
  platform::postMessage(main, platform::kWmSysCommand, platform::kScClose, 0);
  EXPECT_EQ(waitKey(), 'x');  // "cancel": the program goes on
  platform::postMessage(main, platform::kWmSysCommand, platform::kScClose, 0);
  EXPECT_THROW(waitKey(), CloseConfirmed);  // "ok": the handler ends the run
  // With event-mask bit 0x01 the program gets a close request instead.
  setEventMask(eventMask() | 0x01);
  platform::postMessage(main, platform::kWmSysCommand, platform::kScClose, 0);
  // The poll handles the system message without a box, returns no key and leaves a close request
  // in the queue, which the peek below then picks out by its number alone.
  EXPECT_EQ(pollKey(), 0);
  platform::Message message;
  ASSERT_TRUE(
      platform::peekMessage(message, platform::kMsgCloseRequest, platform::kMsgCloseRequest, true));
  EXPECT_EQ(message.window, main);
  // The event mask and the handler outlive the test, so both are put back; a later close would
  // otherwise bypass the question or run the throwing handler.
  setEventMask(eventMask() & ~0x01);
  setCloseRequestHandler(nullptr);
}

}  // namespace
}  // namespace quorix
