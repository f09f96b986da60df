// Sizing the main console window for an 80 x 25 character screen.
#include <gtest/gtest.h>

#include "ui/console_record.h"
#include "ui/window_metrics.h"

namespace quorix {
namespace {

TEST(WindowMetrics, MainWindowHoldsTwentyFiveRows) {
  struct Case {
    int screenWidth, screenHeight;
    int cellWidth, cellHeight;
    int width, height;  // outer size
    int cellHeightAfter;
    int visibleRows, visibleCols;
    int gridRows, gridCols;
  };
  const Case cases[] = {
      // 81 columns of 8 plus 8, frame 2 + 4; 25 rows of 16 plus 8, caption 20 + 2 + 4.
      {800, 600, 8, 16, 662, 434, 16, 25, 82, 39, 101},
      {1024, 768, 9, 17, 743, 459, 17, 25, 81, 47, 114},
      // Too low for 24 rows: the cell loses a pixel, the window takes the
      // whole height, and still only 24 rows fit.
      {640, 400, 8, 16, 642, 400, 15, 24, 79, 27, 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
    ScreenMetrics screen;
    screen.screenWidth = c.screenWidth;
    screen.screenHeight = c.screenHeight;
    CellSize cell{c.cellWidth, c.cellHeight};
    MainWindowSize size = computeMainWindowSize(screen, cell);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_EQ(cell.height, c.cellHeightAfter);
    ConsoleRecord record;
    initConsoleRecord(record, kKindConsole, size.gridRows, size.gridCols, cell.width, cell.height,
                      0);
    setClientSize(record, size.clientWidth, size.clientHeight);
    EXPECT_EQ(record.visibleRows, c.visibleRows);
    EXPECT_EQ(record.visibleCols, c.visibleCols);
    EXPECT_EQ(size.gridRows, c.gridRows);
    EXPECT_EQ(size.gridCols, c.gridCols);
  }
}

TEST(WindowMetrics, CellOfFont) {
  CellSize cell = cellOfFont(8, 15, 1);
  EXPECT_EQ(cell.width, 8);
  EXPECT_EQ(cell.height, 17);
}

}  // namespace
}  // namespace quorix
