/*
 * Decides which frame parts a console window has and how many cells and pixels it takes. A style
 * setting is reduced to a kind, the kind picks the frame, and the frame's parts add to the outer
 * height. The size that fits on the main window is worked out beside the full grid that was asked
 * for.
 */
#include "ui/window_geometry.h"

#include <algorithm>

namespace quorix {

int styleKindOf(int styleSetting) {
  if (styleSetting == -1 || styleSetting == 0 || styleSetting < -3) return 3;
  // Only settings with 1 to 3 in the low four bits lose their upper bits: 0x41 becomes 1, while
  // 0x45 stays whole and ends up with the dialog frame.
  if (styleSetting > 0 && (styleSetting & 0x0F) >= 1 && (styleSetting & 0x0F) <= 3)
    return styleSetting & 0x0F;
  return styleSetting;
}

WindowFrameStyle frameOfStyle(int styleSetting) {
  WindowFrameStyle frame;
  const int kind = styleKindOf(styleSetting);
  switch (kind) {
    case 1:
    case 2:
    case 3: {
      frame.caption = true;
      // Negative settings must not reach the bit tests: -1 has all bits set and would switch on
      // the sizing frame and the system menu.
      const int bits = styleSetting > 0 ? styleSetting : 0;
      frame.sizingFrame = bits & 0x10;
      frame.systemMenu = bits & 0x20;
      frame.verticalScroll = kind == 1 && (bits & 0x40);
      frame.horizontalScroll = kind == 1 && (bits & 0x80);
      break;
    }
    case 5: frame.border = true; break;
    case 6: frame.visibleAtOnce = true; break;
    case -3: frame.caption = frame.systemMenu = frame.sizingFrame = true; break;
    case kStyleBrowse:
      frame.caption = frame.systemMenu = frame.sizingFrame = true;
      frame.verticalScroll = frame.horizontalScroll = true;
      break;
    default: frame.dialogFrame = true; break;
  }
  return frame;
}

WindowGeometry windowGeometry(int top, int left, int bottom, int right, int styleSetting,
                              const FrameSizes& sizes) {
  WindowGeometry g;
  g.rows = bottom - top + 1;
  g.cols = right - left + 1;
  // The BROWSE window's two extra columns, so that a full-width table
  // still shows its last column beside the scroll bar.
  if (styleKindOf(styleSetting) == kStyleBrowse && right < sizes.mainVisibleCols + 2) g.cols += 2;
  // Taken before the cut below: for rows 5 to 30 on a 25-row main window the grid keeps 26 rows
  // while 21 are shown.
  g.gridRows = g.rows;
  g.gridCols = g.cols;
  if (bottom > sizes.mainVisibleRows + 1) g.rows = sizes.mainVisibleRows - top + 1;
  if (right > sizes.mainVisibleCols - 1) g.cols = sizes.mainVisibleCols - left + 1;
  // A start beyond the main window, or an end before the start, still gives at least one cell.
  g.rows = std::max(g.rows, 1);
  g.cols = std::max(g.cols, 1);
  g.gridRows = std::max(g.gridRows, g.rows);
  g.gridCols = std::max(g.gridCols, g.cols);
  const WindowFrameStyle frame = frameOfStyle(styleSetting);
  g.x = left * sizes.cellWidth + 2;
  g.y = top * sizes.cellHeight + 2;
  g.width = g.cols * sizes.cellWidth + 4;
  g.height = g.rows * sizes.cellHeight + 4;
  if (frame.caption) g.height += sizes.captionHeight;
  if (frame.horizontalScroll) g.height += sizes.scrollBarHeight;
  if (frame.sizingFrame) g.height += sizes.sizingFrameHeight;
  return g;
}

}  // namespace quorix
