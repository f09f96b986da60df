// The cell grid of a console window and the text operations on it. Plain
// data and arithmetic, so that it can be tested without a display; what a
// window shows is told to a ConsoleView.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/draw_object.h"

namespace quorix {

class ConsoleView;

constexpr int kKindConsole = 1;
constexpr int kKindBrowse = 3;
// Every cell position is offset by this margin inside the client area.
constexpr int kCellMargin = 4;

struct ConsoleRecord {
  int16_t kind = kKindConsole;
  int16_t rows = 0;         // cell-grid rows
  int16_t cols = 0;         // cell-grid columns (row stride)
  int16_t visibleRows = 0;  // (client height - 4) / cellHeight
  int16_t visibleCols = 0;  // (client width - 4) / cellWidth
  int16_t cursorRow = 0;
  int16_t cursorCol = 0;
  int16_t firstCol = 0;  // horizontal scroll offset (BROWSE)
  int16_t cellHeight = 16;
  int16_t cellWidth = 8;
  int16_t background = 0;           // attribute whose background fills the window
  int font = 0;                     // font last created by a font-slot selection
  std::vector<DrawObject> objects;  // replayed in order on every repaint
  int nextObjectId = 0;             // back to 0 when the list is freed
  int penX = 0, penY = 0;           // where the last drawn line ended
  // Scroll bars of a named window (0 horizontal, 1 vertical), range 0-999.
  bool hasScrollBar[2] = {false, false};
  int scrollPosition[2] = {0, 0};
  // (rows + 1) * cols cells: character byte then attribute byte; a
  // character of 0 marks an empty cell.
  std::vector<uint8_t> cells;
  // Who draws what the grid does; none in batch mode or for tests.
  ConsoleView* view = nullptr;

  uint8_t* cell(int row, int col) { return &cells[(row * cols + col) * 2]; }
  const uint8_t* cell(int row, int col) const { return &cells[(row * cols + col) * 2]; }
};

// A record of `rows` by `cols` with an empty grid.
void initConsoleRecord(ConsoleRecord& record, int kind, int rows, int cols, int cellWidth,
                       int cellHeight, int backgroundAttr);
// Recomputes visibleRows / visibleCols from a client size in pixels.
void setClientSize(ConsoleRecord& record, int width, int height);

// Pixel position of a cell's top-left corner in the client area.
int cellX(const ConsoleRecord& record, int col);
int cellY(const ConsoleRecord& record, int row);

// State every write shares: the attribute of stored cells and whether
// output reaches the grid and the screen at all.
struct ConsoleOutput {
  uint8_t attr = 0x07;
  bool outputOn = true;
};

// Writes one run at the cursor without control characters: draws the
// visible part, stores what fits in the grid, advances the cursor.
void writeRun(ConsoleRecord& record, const ConsoleOutput& out, const char* text, int length);
// Writes text with the control characters 7 (beep), 10 (line feed, scrolling
// on the last visible row) and 13 (carriage return).
void writeText(ConsoleRecord& record, const ConsoleOutput& out, const char* text, int length);
// Out-of-grid positions leave the cursor where it is.
void setCursor(ConsoleRecord& record, int row, int col);
// Scrolls the visible rows up by one and clears the last visible row.
void scrollUp(ConsoleRecord& record);
// Empties the grid, takes `attr` as background, homes the cursor.
void clearConsole(ConsoleRecord& record, uint8_t attr);
// Clears grid cells c1 <= column < end of one row (end limited to
// visibleCols); the view paints the window background there.
void clearCells(ConsoleRecord& record, int row, int c1, int end, uint8_t attr);
// Clears from the cursor to the end of its row and every following visible row.
void clearToEnd(ConsoleRecord& record, uint8_t attr);
// Frees the drawing objects (controls, pictures and metafiles let go of
// what they hold) from the last back; the object counter restarts.
void freeObjects(ConsoleRecord& record);

}  // namespace quorix
