// BROWSE's columns: which one is current and fully visible, and the
// horizontal scroll bar.
#include <algorithm>

#include "statements/browse_state.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/window_console_view.h"

namespace quorix::browse {
namespace {

void showColumns() {
  repaintConsole(grid());
  setConsoleScrollPosition(grid(), 0, grid().firstCol);
}

}  // namespace

bool fullyVisible(const Browse& b, int column) {
  const BrowseColumn& c = b.columns[column];
  const int first = grid().firstCol;
  return c.start >= first && c.start + c.displayWidth + 2 <= first + grid().visibleCols;
}

// The column holding grid column `at`.
int columnAt(const Browse& b, int at) {
  int found = 0;
  for (int i = 0; i < static_cast<int>(b.columns.size()); ++i)
    if (b.columns[i].start <= at) found = i;
  return found;
}

// After `firstCol` moved: the column starting there, else the nearest fully
// visible one toward `step`.
void chooseColumnAfterScroll(Browse& b, int step) {
  const int first = grid().firstCol;
  int c = columnAt(b, first);
  if (first != 0 && b.columns[c].start != first) {
    const int last = static_cast<int>(b.columns.size()) - 1;
    while (c >= 0 && c <= last && !fullyVisible(b, c)) c += step;
    c = std::clamp(c, 0, last);
  }
  b.column = c;
}

void horizontalScroll(Browse& b, int code, int position) {
  ConsoleRecord& g = grid();
  const int room = b.gridWidth - g.visibleCols;
  const int last = static_cast<int>(b.columns.size()) - 1;
  switch (code) {
    case kLineBack:
      if (g.firstCol == 0) return;
      --g.firstCol;
      chooseColumnAfterScroll(b, -1);
      break;
    case kLineOn:
      if (g.firstCol > room) return;
      ++g.firstCol;
      chooseColumnAfterScroll(b, 1);
      break;
    case kPageBack:
    case kPageOn: {
      const int at = columnAt(b, g.firstCol);
      b.column = std::clamp(at + (code == kPageOn ? 1 : -1), 0, last);
      int first = b.column == 0 ? 0 : b.columns[b.column].start - 1;
      if (code == kPageOn) first = std::min(first, std::max(0, room + 1));
      g.firstCol = static_cast<int16_t>(std::max(0, first));
      break;
    }
    case kThumb:
      if (position > room + 2) return;
      g.firstCol = static_cast<int16_t>(std::max(0, position));
      chooseColumnAfterScroll(b, 1);
      break;
    default: return;
  }
  showColumns();
}

// The next column toward `step` that is fully visible; false when none.
bool stepColumn(Browse& b, int step) {
  const int next = b.column + step;
  if (next < 0 || next >= static_cast<int>(b.columns.size()) || !fullyVisible(b, next))
    return false;
  b.column = next;
  return true;
}

}  // namespace quorix::browse
