// The scroll bars of a console window: their state in the record
// (hasScrollBar, scrollPosition; bar 0 horizontal, 1 vertical), shown on
// the window's bars where there is a window.
#pragma once

namespace quorix {

struct ConsoleRecord;

// A named window's bars run from 0 to this.
constexpr int kConsoleScrollMax = 999;

void setConsoleScrollRange(ConsoleRecord& record, int bar, int low, int high);
void setConsoleScrollPosition(ConsoleRecord& record, int bar, int position);
// Takes a bar away; the window is made smaller by it, so that its client
// area keeps its size.
void removeConsoleScrollBar(ConsoleRecord& record, int bar);

}  // namespace quorix
