// The frame round the BROWSE cell being edited. A repaint of the window
// draws the cells afresh over it, so the repaint frames the cell again
// while it is marked.
#pragma once

namespace quorix {

struct ConsoleRecord;

// Frames cells of the current output window in black and remembers them.
void browseMarkCell(int row, int col, int length);
// Frames the remembered cells in white and forgets them; nothing when none.
void browseUnmark();
// Called by the repaint: frames the remembered cells again when they lie
// in `record`.
void browseRepaintMark(const ConsoleRecord& record);

}  // namespace quorix
