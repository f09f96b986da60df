// Drawing on console windows on the offscreen display: cell colours, box
// frames at the pixels the cell formula gives, inverted cells, a region
// clear taking a box away, and named windows placed from their cells.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "offscreen_window_test.h"
#include "platform/surface_image.h"
#include "platform/window_system.h"
#include "ui/browse_cell_mark.h"
#include "ui/caret.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_key_wait.h"
#include "ui/console_operations.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

class WindowDrawingTest : public OffscreenWindowTest {
 protected:
  static QRgb rgb(uint32_t value) { return QColor::fromRgb(value).rgb(); }
  QImage surface(const ConsoleRecord& r) {
    return platform::windowSurfaceImage(windowOfConsole(r));
  }
};

TEST_F(WindowDrawingTest, CellsShowTheirAttributeColours) {
  const ConsoleRecord& r = mainConsole();
  const struct {
    int attr;
    uint32_t background;
  } cases[] = {{0x1E, 0x000080}, {0x4F, 0x800000}, {0xF0, 0xFFFFFF}, {0x70, 0x808080}};
  int col = 2;
  for (const auto& c : cases) {
    consoleWriteRun(3, col, "  ", 2, c.attr);
    // A blank cell is all background: its top-left and bottom-right pixels.
    QImage image = surface(r);
    const int x = col * r.cellWidth + 4, y = 3 * r.cellHeight + 4;
    EXPECT_EQ(image.pixel(x, y), rgb(c.background)) << "attribute " << c.attr;
    EXPECT_EQ(image.pixel(x + r.cellWidth - 1, y + r.cellHeight - 1), rgb(c.background));
    col += 3;
  }
}

TEST_F(WindowDrawingTest, ABoxFramesTheCellsFromCornerToCorner) {
  const ConsoleRecord& r = mainConsole();
  consoleSetCursor(1, 1);
  consoleDrawBox(4, 20, 2);
  QImage image = surface(r);
  const QRgb ink = rgb(foregroundRgb(static_cast<uint8_t>(colorSlots().colorSay)));
  const QRgb paper = rgb(backgroundRgb(static_cast<uint8_t>(r.background)));
  const int x1 = 1 * r.cellWidth + 4, y1 = 1 * r.cellHeight + 4;
  const int x2 = 21 * r.cellWidth + 4, y2 = 5 * r.cellHeight + 4;  // exclusive
  const int midY = (y1 + y2) / 2, midX = (x1 + x2) / 2;
  EXPECT_EQ(image.pixel(x1, midY), ink);
  EXPECT_EQ(image.pixel(x1 - 1, midY), paper);
  EXPECT_EQ(image.pixel(x1 + 1, midY), paper);
  EXPECT_EQ(image.pixel(x1 + 2, midY), ink);  // the second frame, 2 pixels in
  EXPECT_EQ(image.pixel(x2 - 1, midY), ink);
  EXPECT_EQ(image.pixel(x2, midY), paper);
  EXPECT_EQ(image.pixel(midX, y1), ink);
  EXPECT_EQ(image.pixel(midX, y2 - 1), ink);
  EXPECT_EQ(image.pixel(midX, midY), paper);
  // A repaint draws it again from the object list; clearing its cells
  // takes it away.
  repaintConsole(r);
  EXPECT_EQ(surface(r).pixel(x1, midY), ink);
  consoleClearRegion(1, 1, 4, 20);
  repaintConsole(r);
  EXPECT_EQ(surface(r).pixel(x1, midY), paper);
  EXPECT_TRUE(r.objects.empty());
}

TEST_F(WindowDrawingTest, ARoundedRectangleIsFilledInItsForegroundWithRoundCorners) {
  const ConsoleRecord& r = mainConsole();
  // Cells 2..5 by 3..12 in light red on blue: 80 x 64 pixels, corners of 21.
  ASSERT_EQ(consoleDrawRoundRect(2, 3, 5, 12, 0x1C, true), 0);
  const QImage image = surface(r);
  const QRgb ink = rgb(0xFF0000);
  const QRgb paper = rgb(backgroundRgb(static_cast<uint8_t>(r.background)));
  const int x1 = 3 * r.cellWidth + 4, y1 = 2 * r.cellHeight + 4;
  const int x2 = 13 * r.cellWidth + 4, y2 = 6 * r.cellHeight + 4;  // exclusive
  const int midX = (x1 + x2) / 2, midY = (y1 + y2) / 2;
  const struct {
    int x, y;
    bool inked;
  } cases[] = {
      {midX, midY, true},      {x1, midY, true},        {x2 - 1, midY, true},    {midX, y1, true},
      {midX, y2 - 1, true},    {x1 - 1, midY, false},   {x2, midY, false},       {x1, y1, false},
      {x2 - 1, y2 - 1, false}, {x1 + 1, y2 - 2, false}, {x2 - 2, y1 + 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(image.pixel(c.x, c.y), c.inked ? ink : paper) << c.x << "," << c.y;
  // Nothing for an empty one; the kept one is drawn again by a repaint.
  EXPECT_EQ(consoleDrawRoundRect(5, 3, 2, 12, 0x1C, true), 1);
  EXPECT_EQ(r.objects.size(), 1u);
  repaintConsole(r);
  EXPECT_EQ(surface(r).pixel(midX, midY), ink);
}

TEST_F(WindowDrawingTest, AFrameMarksCellsTwoPixelsOutside) {
  const ConsoleRecord& r = mainConsole();
  consoleFrameCells(8, 10, 5, true);
  QImage image = surface(r);
  const int x1 = 10 * r.cellWidth + 4 - 2, y1 = 8 * r.cellHeight + 4 - 2;
  const int x2 = 15 * r.cellWidth + 4 + 2;  // exclusive
  const QRgb black = rgb(0x000000);
  EXPECT_EQ(image.pixel(x1, y1 + 5), black);
  EXPECT_EQ(image.pixel(x2 - 1, y1 + 5), black);
  EXPECT_NE(image.pixel(x1 + 1, y1 + 5), black);
  EXPECT_NE(image.pixel(x2, y1 + 5), black);
  consoleFrameCells(8, 10, 5, false);  // unmarked: white again
  EXPECT_EQ(surface(r).pixel(x1, y1 + 5), rgb(0xFFFFFF));
  // Scrolled two columns to the right (as BROWSE does), grid column 10 is
  // the eighth visible one.
  mainConsole().firstCol = 2;
  consoleFrameCells(8, 10, 5, true);
  mainConsole().firstCol = 0;
  EXPECT_EQ(surface(r).pixel(x1 - 2 * r.cellWidth, y1 + 5), black);
}

// The BROWSE cell being edited keeps its frame through a repaint of its
// window, and loses it for good once unmarked.
TEST_F(WindowDrawingTest, ARepaintFramesTheMarkedBrowseCellAgain) {
  const ConsoleRecord& r = mainConsole();
  consoleWriteRun(8, 10, "abcde", 5, 0xF0);
  const int x1 = 10 * r.cellWidth + 4 - 2, y = 8 * r.cellHeight + 4 + 3;
  const QRgb black = rgb(0x000000);
  browseMarkCell(8, 10, 5);
  repaintConsole(r);
  EXPECT_EQ(surface(r).pixel(x1, y), black);
  browseUnmark();
  EXPECT_NE(surface(r).pixel(x1, y), black);
  repaintConsole(r);
  EXPECT_NE(surface(r).pixel(x1, y), black);
  browseUnmark();  // nothing marked: nothing drawn
  EXPECT_NE(surface(r).pixel(x1, y), black);
}

TEST_F(WindowDrawingTest, InvertingCellsInvertsTheirPixels) {
  const ConsoleRecord& r = mainConsole();
  consoleWriteRun(6, 4, "    ", 4, 0x1E);
  consoleInvert(6, 4, 2);
  QImage image = surface(r);
  const int y = 6 * r.cellHeight + 4;
  EXPECT_EQ(image.pixel(4 * r.cellWidth + 4, y), rgb(0xFFFF7F));  // ~ 0x000080
  EXPECT_EQ(image.pixel(6 * r.cellWidth + 4, y), rgb(0x000080));  // past the length
}

TEST_F(WindowDrawingTest, NamedWindowsArePlacedFromTheirCells) {
  const ConsoleRecord& main = mainConsole();
  ASSERT_EQ(defineWindow("orders", 3, 10, 7, 40, -1), 0);
  const ConsoleRecord& r = currentConsole();
  ASSERT_NE(&r, &main);
  platform::WindowRect rect = platform::windowRect(windowOfConsole(r));
  EXPECT_EQ(rect.x, 10 * main.cellWidth + 2);
  EXPECT_EQ(rect.y, 3 * main.cellHeight + 2);
  const platform::FrameMetrics& frame = platform::frameMetrics();
  EXPECT_EQ(rect.width, 31 * main.cellWidth + 4 + 2 * frame.border);
  EXPECT_EQ(rect.height, 5 * main.cellHeight + 4 + frame.captionHeight + 2 * frame.border);
  EXPECT_EQ(platform::windowTitle(windowOfConsole(r)), "ORDERS");
  EXPECT_EQ(r.visibleRows, 5);
  EXPECT_EQ(r.visibleCols, 31);
  // Its own surface: text there leaves the main window as it was.
  consoleWriteRun(0, 0, "X", 1, 0x1E);
  EXPECT_EQ(surface(r).pixel(4, 4), rgb(0x000080));
  EXPECT_NE(surface(main).pixel(4, 4), rgb(0x000080));
  // Drawing every window again restores what the records hold.
  const QRgb textBackground = surface(r).pixel(4, 4);
  platform::surfaceFill(windowOfConsole(r), 0, 0, 40, 40, 0x00FF00);
  platform::surfaceFill(windowOfConsole(main), 0, 0, 40, 40, 0x00FF00);
  repaintAllWindows();
  EXPECT_EQ(surface(r).pixel(4, 4), textBackground);
  EXPECT_EQ(surface(main).pixel(1, 1), rgb(backgroundRgb(static_cast<uint8_t>(main.background))));
  ASSERT_EQ(releaseWindow("ORDERS"), 0);
  EXPECT_EQ(&currentConsole(), &main);
}

TEST_F(WindowDrawingTest, TheCaretInvertsTheCursorCellOnScreenOnly) {
  const ConsoleRecord& r = mainConsole();
  consoleSetCursor(2, 3);
  consoleAtKeyWait();
  ASSERT_TRUE(caretShown());
  const CaretRect c = caretRectangle(r, false);
  EXPECT_EQ(c.x, 3 * r.cellWidth + 5);
  EXPECT_EQ(c.y, 2 * r.cellHeight + 4);
  EXPECT_EQ(c.width, r.cellWidth - 2);
  EXPECT_EQ(c.height, r.cellHeight - 1);
  int ox = 0, oy = 0;
  platform::clientOrigin(windowOfConsole(r), ox, oy);
  const QRgb under = surface(r).pixel(c.x + 1, c.y + 1);
  QImage screen = platform::grabScreen();
  EXPECT_EQ(screen.pixel(ox + c.x + 1, oy + c.y + 1), under ^ 0x00FFFFFF);
  EXPECT_EQ(screen.pixel(ox + c.x + c.width, oy + c.y + 1), under);  // just past it
  // Output takes it away; the surface never had it.
  consoleWrite("", 0);
  EXPECT_FALSE(caretShown());
  EXPECT_EQ(platform::grabScreen().pixel(ox + c.x + 1, oy + c.y + 1), under);
  // While a field inserts, a bar of the cell height.
  const CaretRect bar = caretRectangle(r, true);
  EXPECT_EQ(bar.x, 3 * r.cellWidth + 3);
  EXPECT_EQ(bar.width, 1);
  EXPECT_EQ(bar.height, r.cellHeight);
}

// One picture per request, numbered, so that the end of a run does not
// overwrite the picture of its key wait.
TEST_F(WindowDrawingTest, RequestedScreenshotsAreNumbered) {
  const struct {
    const char* path;
    int number;
    const char* expected;
  } names[] = {{"shot.png", 1, "shot-1.png"},
               {"/tmp/a.b/shot.png", 12, "/tmp/a.b/shot-12.png"},
               {"/tmp/a.b/shot", 2, "/tmp/a.b/shot-2"}};
  for (const auto& n : names)
    EXPECT_EQ(platform::numberedScreenshotPath(n.path, n.number), n.expected);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quorix-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("QUORIX_SCREENSHOT", (dir / "run.png").c_str(), 1);
  platform::saveRequestedScreenshot();
  platform::saveRequestedScreenshot();
  ::unsetenv("QUORIX_SCREENSHOT");
  EXPECT_TRUE(std::filesystem::exists(dir / "run-1.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "run-2.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "run.png"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quorix
