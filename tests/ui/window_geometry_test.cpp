// The frame each style kind gives a named window, and the size and place
// of the window made from its cell rectangle.
#include <gtest/gtest.h>

#include "ui/window_geometry.h"

namespace quorix {
namespace {

// The flag bits are added to a kind in the setting, and the kind must come out without them: 1 |
// 0x10 | 0x20 is still kind 1, but now with a system menu and a sizing frame.
TEST(WindowGeometry, StyleKindsAndTheirFrames) {
  const struct {
    int setting;
    int kind;
    bool caption, systemMenu, sizing, border, dialog, vscroll, hscroll;
  } cases[] = {
      {-1, 3, true, false, false, false, false, false, false},  // unset
      {0, 3, true, false, false, false, false, false, false},
      {-7, 3, true, false, false, false, false, false, false},  // below -3
      {1, 1, true, false, false, false, false, false, false},
      {1 | 0x10 | 0x20, 1, true, true, true, false, false, false, false},
      {1 | 0x40 | 0x80, 1, true, false, false, false, false, true, true},
      {2 | 0x40 | 0x80, 2, true, false, false, false, false, false, false},  // bars: kind 1 only
      {5, 5, false, false, false, true, false, false, false},
      {6, 6, false, false, false, false, false, false, false},
      {-3, -3, true, true, true, false, false, false, false},
      {kStyleBrowse, kStyleBrowse, true, true, true, false, false, true, true},
      {4, 4, false, false, false, false, true, false, false},
  };
  for (const auto& c : cases) {
    // Names the failing case by its raw setting in decimal, flags included, so 1 | 0x10 | 0x20
    // shows as 49.
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(styleKindOf(c.setting), c.kind);
    // Takes the setting, not the kind just checked, since the kind no longer holds the flag bits
    // that choose the menu, sizing frame and scroll bars.
    const WindowFrameStyle f = frameOfStyle(c.setting);
    EXPECT_EQ(f.caption, c.caption);
    EXPECT_EQ(f.systemMenu, c.systemMenu);
    EXPECT_EQ(f.sizingFrame, c.sizing);
    EXPECT_EQ(f.border, c.border);
    EXPECT_EQ(f.dialogFrame, c.dialog);
    EXPECT_EQ(f.verticalScroll, c.vscroll);
    EXPECT_EQ(f.horizontalScroll, c.hscroll);
  }
}

TEST(WindowGeometry, SizeCutAndPlace) {
  // Every expected pixel below rests on these default sizes, so changing a default means working
  // the table out again.
  FrameSizes sizes;  // 8 x 16 cells, caption 20, main window 25 x 80
  const struct {
    int top, left, bottom, right, style;
    int rows, cols, gridRows, gridCols, x, y, width, height;
  } cases[] = {
      {2, 10, 6, 40, -1, 5, 31, 5, 31, 82, 34, 252, 104},
      {0, 0, 24, 79, 6, 25, 80, 25, 80, 2, 2, 644, 404},            // no caption
      {20, 0, 30, 10, 5, 6, 11, 11, 11, 2, 322, 92, 100},           // cut below row 26
      {0, 70, 3, 90, 5, 4, 11, 4, 21, 562, 2, 92, 68},              // cut at the right
      {0, 0, 9, 70, kStyleBrowse, 10, 73, 10, 73, 2, 2, 588, 204},  // 2 more columns
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top * 1000 + c.left);
    const WindowGeometry g = windowGeometry(c.top, c.left, c.bottom, c.right, c.style, sizes);
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.cols, c.cols);
    // The grid keeps the size asked for when the visible part is cut: rows 20 to 30 give 11 grid
    // rows, of which 6 show.
    EXPECT_EQ(g.gridRows, c.gridRows);
    EXPECT_EQ(g.gridCols, c.gridCols);
    // Cells times their size plus 2 for the place, plus 4 for the extent: column 10 gives x = 82,
    // and 31 columns a width of 252.
    EXPECT_EQ(g.x, c.x);
    EXPECT_EQ(g.y, c.y);
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
  }
}

}  // namespace
}  // namespace quorix
