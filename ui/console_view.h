// What a console window shows of its grid. The grid operations tell the
// view what changed; a window view draws it, the batch echo prints it.
#pragma once
#include <cstdint>

namespace quorix {

struct ConsoleRecord;
struct DrawObject;

class ConsoleView {
 public:
  virtual ~ConsoleView() = default;
  // `length` characters written at (row, col) in `attr`, before clipping:
  // a window draws the visible part, the batch echo prints all of it.
  virtual void textWritten(const ConsoleRecord& record, int row, int col, const char* text,
                           int length, uint8_t attr) = 0;
  virtual void lineFeed(const ConsoleRecord& record) = 0;
  virtual void carriageReturn(const ConsoleRecord& record) = 0;
  virtual void scrolledUp(const ConsoleRecord& record) = 0;
  virtual void cleared(const ConsoleRecord& record, uint8_t attr) = 0;
  // Cells c1 <= col < end of `row` were emptied in the window background.
  virtual void cellsCleared(const ConsoleRecord& record, int row, int c1, int end,
                            uint8_t attr) = 0;
  virtual void cursorMoved(const ConsoleRecord& record) = 0;
  virtual void beep() = 0;
  // A drawing object was added (or is replayed by a repaint).
  virtual void objectDrawn(const ConsoleRecord&, const DrawObject&) {}
  // The pixels of cells col .. col + length - 1 of `row` were inverted.
  virtual void cellsInverted(const ConsoleRecord&, int /*row*/, int /*col*/, int /*length*/) {}
  // A one-pixel frame 2 pixels outside those cells, black or white.
  virtual void cellsFramed(const ConsoleRecord&, int /*row*/, int /*col*/, int /*length*/,
                           bool /*black*/) {}
};

}  // namespace quorix
