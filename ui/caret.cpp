/*
 * Places the caret from the cursor cell and remembers its shape and whether it is shown.
 */
#include "ui/caret.h"

#include "platform/window_system.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"

namespace quorix {
namespace {

struct CaretGlobals {
  bool shown = false;
  bool insert = false;
};

CaretGlobals& caret() {
  static CaretGlobals state;
  return state;
}

}  // namespace

CaretRect caretRectangle(const ConsoleRecord& r, bool insertMode) {
  // Only the column is scrolled: cursor 12, first column 10 and cell width 8 give x 16, so the bar
  // stands at 19 and the block at 21, 6 wide.
  const int x = (r.cursorCol - r.firstCol) * r.cellWidth;
  const int y = r.cursorRow * r.cellHeight + kCellMargin;
  if (insertMode) return CaretRect{x + 3, y, 1, r.cellHeight};
  return CaretRect{x + 5, y, r.cellWidth - 2, r.cellHeight - 1};
}

// A caret already on screen keeps its shape until the next caretShow.
void setCaretInsertMode(bool insert) { caret().insert = insert; }

void caretShow() {
  // `shown` stays false here, so caretHide does nothing either.
  if (batchMode()) return;
  const ConsoleRecord& record = currentConsole();
  const CaretRect rect = caretRectangle(record, caret().insert);
  platform::showCaret(windowOfConsole(record), rect.x, rect.y, rect.width, rect.height);
  caret().shown = true;
}

void caretHide() {
  if (!caret().shown) return;
  platform::hideCaret();
  caret().shown = false;
}

bool caretShown() { return caret().shown; }

}  // namespace quorix
