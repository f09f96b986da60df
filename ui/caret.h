// The caret of the current output window: a block over the cursor cell,
// or a thin bar while a field is edited in insert mode. Every output
// removes it; a key wait shows it again.
#pragma once

namespace quorix {

struct ConsoleRecord;

struct CaretRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where the caret of a record's cursor lies in its client area.
CaretRect caretRectangle(const ConsoleRecord& record, bool insertMode);
// Field editing says whether it inserts (a bar) or overwrites (a block).
void setCaretInsertMode(bool insert);
void caretShow();
void caretHide();
bool caretShown();

}  // namespace quorix
