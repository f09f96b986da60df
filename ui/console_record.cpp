/*
 * Keeps a text screen as a grid of character and attribute bytes and applies writes, line feeds,
 * scrolls and clears to it. writeText splits its input at control characters and hands each piece
 * to writeRun, which stores it at the cursor. The record holds all shared state, and a view, when
 * there is one, is told of the changes. initConsoleRecord has to size the grid before cells are
 * touched, and setClientSize has to set the visible counts that scrolling and clearing rely on.
 */
#include "ui/console_record.h"

#include <algorithm>
#include <cstring>

#include "ui/console_view.h"

namespace quorix {

void initConsoleRecord(ConsoleRecord& record, int kind, int rows, int cols, int cellWidth,
                       int cellHeight, int backgroundAttr) {
  record.kind = static_cast<int16_t>(kind);
  record.rows = static_cast<int16_t>(rows);
  record.cols = static_cast<int16_t>(cols);
  record.cellWidth = static_cast<int16_t>(cellWidth);
  record.cellHeight = static_cast<int16_t>(cellHeight);
  record.background = static_cast<int16_t>(backgroundAttr);
  record.cursorRow = record.cursorCol = record.firstCol = 0;
  // One spare row below the grid takes a line feed from the last grid row.
  record.cells.assign(static_cast<size_t>(rows + 1) * cols * 2, 0);
}

void setClientSize(ConsoleRecord& record, int width, int height) {
  // With 16-pixel cells a client height of 404 gives (404 - 4) / 16 = 25 rows. A partly visible
  // row does not count, and a height below the margin gives 0.
  record.visibleRows =
      static_cast<int16_t>(std::max(0, (height - kCellMargin) / record.cellHeight));
  record.visibleCols = static_cast<int16_t>(std::max(0, (width - kCellMargin) / record.cellWidth));
}

int cellX(const ConsoleRecord& record, int col) {
  return (col - record.firstCol) * record.cellWidth + kCellMargin;
}

int cellY(const ConsoleRecord& record, int row) { return row * record.cellHeight + kCellMargin; }

void writeRun(ConsoleRecord& record, const ConsoleOutput& out, const char* text, int length) {
  if (length <= 0) return;
  int row = record.cursorRow;
  int col = record.cursorCol;
  // Text beyond the grid's right edge is dropped; there is no wrapping.
  int storeCount = std::clamp(record.cols - col, 0, length);
  if (!out.outputOn) {
    // With output off the cursor still advances over the columns that would have been stored,
    // while grid and view stay untouched.
    record.cursorCol = static_cast<int16_t>(col + storeCount);
    return;
  }
  // The view gets the whole run, including what lies past the right edge, and is called while the
  // record's cursor is still at the start of the run.
  if (record.view) record.view->textWritten(record, row, col, text, length, out.attr);
  record.cursorCol = static_cast<int16_t>(col + storeCount);
  // A row equal to record.rows is valid here, because the grid holds one spare row.
  if (row < 0 || row > record.rows || col < 0) return;
  for (int i = 0; i < storeCount; ++i) {
    uint8_t* cell = record.cell(row, col + i);
    cell[0] = static_cast<uint8_t>(text[i]);
    cell[1] = out.attr;
  }
}

void writeText(ConsoleRecord& record, const ConsoleOutput& out, const char* text, int length) {
  int start = 0;
  // The loop takes one step past the end so that text after the last control character is written
  // too: "ab", line feed, "cd" gives the runs "ab" and "cd".
  for (int i = 0; i <= length; ++i) {
    char c = i < length ? text[i] : '\0';
    bool control = i < length && (c == 7 || c == 10 || c == 13);
    if (i < length && !control) continue;
    writeRun(record, out, text + start, i - start);
    start = i + 1;
    if (!control) break;
    if (c == 7) {
      if (record.view) record.view->beep();
    } else if (c == 13) {
      record.cursorCol = 0;
      if (out.outputOn && record.view) record.view->carriageReturn(record);
    } else {
      record.cursorCol = 0;
      if (out.outputOn && record.view) record.view->lineFeed(record);
      // On the last visible row the cursor keeps its row and the content moves up instead; with
      // output off neither moves.
      if (record.cursorRow == record.visibleRows - 1) {
        if (out.outputOn) scrollUp(record);
      } else if (record.cursorRow < record.rows) {
        // The spare row is the lowest a line feed can reach.
        ++record.cursorRow;
      }
    }
  }
}

void setCursor(ConsoleRecord& record, int row, int col) {
  if (row < 0 || row >= record.rows || col < 0 || col >= record.cols) return;
  record.cursorRow = static_cast<int16_t>(row);
  record.cursorCol = static_cast<int16_t>(col);
  if (record.view) record.view->cursorMoved(record);
}

void scrollUp(ConsoleRecord& record) {
  int visible = std::min<int>(record.visibleRows, record.rows + 1);
  if (visible <= 0) return;
  size_t rowBytes = static_cast<size_t>(record.cols) * 2;
  // The ranges overlap, hence memmove. With 25 visible rows, 24 are moved up and row 24 is
  // blanked; grid rows below the visible part keep their content.
  if (visible > 1) std::memmove(record.cell(0, 0), record.cell(1, 0), rowBytes * (visible - 1));
  std::memset(record.cell(visible - 1, 0), 0, rowBytes);
  if (record.view) record.view->scrolledUp(record);
}

void freeObjects(ConsoleRecord& record) {
  while (!record.objects.empty()) {
    // The object leaves the list before its hook is told, so the list no longer holds it while
    // released runs.
    DrawObject object = std::move(record.objects.back());
    record.objects.pop_back();
    if (object.hook) object.hook->released(object);
  }
  record.nextObjectId = 0;
}

void clearConsole(ConsoleRecord& record, uint8_t attr) {
  freeObjects(record);
  std::fill(record.cells.begin(), record.cells.end(), 0);
  record.background = attr;
  record.cursorRow = record.cursorCol = 0;
  if (record.view) record.view->cleared(record, attr);
}

void clearCells(ConsoleRecord& record, int row, int c1, int end, uint8_t attr) {
  if (row < 0 || c1 < 0 || row >= record.rows || c1 >= record.cols) return;
  // The window may be wider or narrower than the grid; taking the smaller end keeps the clear from
  // running into the next row's cells.
  end = std::min<int>({end, record.visibleCols, record.cols});
  if (record.view) record.view->cellsCleared(record, row, c1, end, attr);
  for (int col = c1; col < end; ++col) {
    uint8_t* cell = record.cell(row, col);
    cell[0] = cell[1] = 0;
  }
}

void clearToEnd(ConsoleRecord& record, uint8_t attr) {
  clearCells(record, record.cursorRow, record.cursorCol, record.visibleCols, attr);
  for (int row = record.cursorRow + 1; row < record.visibleRows; ++row)
    clearCells(record, row, 0, record.visibleCols, attr);
}

}  // namespace quorix
