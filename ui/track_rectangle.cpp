/*
 * Steps a cell rectangle by key presses, and decides from the grabbed cell whether tracking moves
 * or resizes it. The edges are held in pixels during the loop and turned back into cells when a
 * key ends it. Each step is worked out on copies, which replace the edges only when it is
 * accepted.
 */
#include "ui/track_rectangle.h"

#include "ui/console_record.h"
#include "ui/key_codes.h"

namespace quorix {

bool tracksBySize(const CellRect& r, int row, int col, int mode) {
  if (mode > 0) return true;
  // Integer division sets the corner: for rows 0 to 10 a quarter is 2, so it starts at row 8. A
  // span under 4 makes it start at the last row or column.
  return row >= r.bottom - (r.bottom - r.top) / 4 && col >= r.right - (r.right - r.left) / 4;
}

CellRect trackRectangle(const ConsoleRecord& record, const CellRect& cells, bool resize,
                        const std::function<int()>& nextKey, const std::function<void()>& refuse) {
  const int ch = record.cellHeight, cw = record.cellWidth;
  int y1 = cells.top * ch + kCellMargin, x1 = cells.left * cw + kCellMargin;
  int y2 = (cells.bottom + 1) * ch + 2, x2 = (cells.right + 1) * cw + 2;
  // The client area that holds the visible cells.
  const int clientWidth = record.visibleCols * cw + kCellMargin;
  const int clientHeight = record.visibleRows * ch + kCellMargin;
  for (;;) {
    const int key = nextKey();
    if (key == kKeyEnter || key == kKeyEsc || key == ' ' || key == 0) break;
    int dx = 0, dy = 0;
    if (key == kKeyUp)
      dy = -ch;
    else if (key == kKeyDown)
      dy = ch;
    else if (key == kKeyLeft)
      dx = -cw;
    else if (key == kKeyRight)
      dx = cw;
    else {
      refuse();
      continue;
    }
    int nx1 = resize ? x1 : x1 + dx, ny1 = resize ? y1 : y1 + dy;
    int nx2 = x2 + dx, ny2 = y2 + dy;
    const bool outside = nx1 < 0 || ny1 < 0 || nx2 > clientWidth || ny2 > clientHeight;
    const bool empty = nx2 - nx1 < cw || ny2 - ny1 < ch;
    if (outside || empty) {
      refuse();
      continue;
    }
    x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
  }
  CellRect out;
  out.top = (y1 - kCellMargin) / ch;
  // Undoes the conversion made at the start: with 16-pixel cells, bottom 4 became 5 * 16 + 2 = 82,
  // and (82 - 2) / 16 - 1 gives 4 again.
  out.bottom = (y2 - 2) / ch - 1;
  out.left = (x1 - kCellMargin) / cw;
  out.right = (x2 - 2) / cw - 1;
  return out;
}

}  // namespace quorix
