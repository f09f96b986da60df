// Moving or resizing a cell rectangle from the keyboard (TRACKRECT): the
// arrows step by one cell, Enter, Escape and Space end; a step that would
// leave the client area, or make the rectangle empty, is refused.
#pragma once
#include <functional>

namespace quorix {

struct ConsoleRecord;

struct CellRect {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Resizing when `mode` > 0 or the grab cell lies in the bottom-right
// quarter; moving otherwise.
bool tracksBySize(const CellRect& rect, int row, int col, int mode);

// Runs the loop on keys from `nextKey`; `refuse` is called for a refused
// step or another key. Works in pixels as the window does and returns the
// final rectangle in cells.
CellRect trackRectangle(const ConsoleRecord& record, const CellRect& rect, bool resize,
                        const std::function<int()>& nextKey, const std::function<void()>& refuse);

}  // namespace quorix
