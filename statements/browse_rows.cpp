// BROWSE's record rows: filling them in the table's order, moving the
// current row and the vertical scroll bar.
#include <algorithm>

#include "core/error_numbers.h"
#include "db/field_text.h"
#include "db/table_io.h"
#include "db/work_area.h"
#include "statements/browse_state.h"
#include "statements/statement_support.h"
#include "ui/console.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/console_state.h"

namespace quorix::browse {
namespace {

void clearRow(Browse& b, int row) {
  const std::string blanks(b.gridWidth, ' ');
  for (const BrowseColumn& c : b.columns) writeCell(b, row, c, blanks);
}

// The record that follows record `n` in the table's order, or 0.
uint32_t recordAfter(Browse& b, uint32_t n) {
  if (!n || gotoRecord(b.w, n) != 0) return 0;
  const int result = skipForward(b.w);
  raiseUnlessBoundary(b.w, result);
  return b.w.eof ? 0 : b.w.recordNumber;
}

// The record `count` steps before record `n` (fewer at the top), or 0.
uint32_t recordsBefore(Browse& b, uint32_t n, int count) {
  if (!n || gotoRecord(b.w, n) != 0) return 0;
  uint32_t reached = n;
  for (int i = 0; i < count; ++i) {
    const int result = skipBackward(b.w);
    raiseUnlessBoundary(b.w, result);
    if (result != 0 || b.w.bof) break;
    reached = b.w.recordNumber;
  }
  return reached;
}

// The record at thumb position p: record p * scale, or the next one the
// table's order shows from there.
void thumbTo(Browse& b, int position) {
  const uint32_t count = b.w.recordCount;
  uint32_t n = static_cast<uint32_t>(std::max(1, position)) * b.scale;
  n = std::clamp<uint32_t>(n, 1, std::max<uint32_t>(count, 1));
  if (gotoRecord(b.w, n) != 0) return;
  int error = 0;
  if (!recordAccepted(b.w, error)) {
    raiseUnlessBoundary(b.w, skipForward(b.w));
    if (b.w.eof) raiseUnlessBoundary(b.w, goBottom(b.w));
    if (b.w.eof) return;
  }
  fillFrom(b, b.w.recordNumber);
}

}  // namespace

ConsoleRecord& grid() { return currentConsole(); }

// The text a cell shows for the current record.
std::string cellText(Browse& b, const BrowseColumn& c) {
  VariableRecord& f = *c.field;
  switch (f.type) {
    case kTypeMemo: return "Memo";
    case kTypePicture: return "Picture";
    case kTypeDate: return dateDisplayText(*b.w.database, fieldDate(f));
    default: return fieldText(f);
  }
}

void writeCell(Browse& b, int row, const BrowseColumn& c, const std::string& text) {
  std::string shown = text.substr(0, c.displayWidth);
  shown.resize(c.displayWidth, ' ');
  consoleWriteRun(row, c.start + 1, shown.data(), static_cast<int>(shown.size()), b.attr);
}

// Rows 2 to 10 from record `top` on, in the table's order (filter, SET
// DELETED and index as the skips see them); the rows after the last record
// are blank.
void fillFrom(Browse& b, uint32_t top) {
  b.shown.fill(0);
  int result = top ? gotoRecord(b.w, top) : kErrEndOfFile;
  for (int slot = 0; slot < kBrowseRecordRows; ++slot) {
    const int row = rowOfSlot(slot);
    if (result != 0 || b.w.eof) {
      clearRow(b, row);
      continue;
    }
    b.shown[slot] = b.w.recordNumber;
    for (const BrowseColumn& c : b.columns) writeCell(b, row, c, cellText(b, c));
    result = skipForward(b.w);
    raiseUnlessBoundary(b.w, result);
  }
  setConsoleScrollPosition(grid(), 1, static_cast<int>(b.shown[0] / b.scale));
}

void refill(Browse& b) { fillFrom(b, b.shown[0]); }

// The top row's record is no anchor after its own edit: it may have left
// the table's order (a filter, an index key). The rows refill from the
// record after the one before it, as they would from any row above.
void refillAfterTopEdit(Browse& b) {
  uint32_t top = 0;
  if (b.shown[0] && gotoRecord(b.w, b.shown[0]) == 0) {
    const int result = skipBackward(b.w);
    raiseUnlessBoundary(b.w, result);
    if (result == 0 && !b.w.bof) {
      top = recordAfter(b, b.w.recordNumber);
    } else {
      raiseUnlessBoundary(b.w, goTop(b.w));
      top = b.w.eof ? 0 : b.w.recordNumber;
    }
  }
  fillFrom(b, top);
}

// The last row holding a record (row 2 when none does).
int lastFilledRow(const Browse& b) {
  int row = kBrowseFirstRecordRow;
  for (int slot = 0; slot < kBrowseRecordRows; ++slot)
    if (b.shown[slot]) row = rowOfSlot(slot);
  return row;
}

// One record down: the row moves, or on the last row the grid scrolls;
// after the last record a beep.
void recordDown(Browse& b) {
  const int slot = slotOfRow(b.row);
  if (slot + 1 < kBrowseRecordRows) {
    if (b.shown[slot + 1]) {
      b.row += 2;
    } else {
      consoleBeep();
    }
    return;
  }
  if (!recordAfter(b, b.shown[slot])) {
    consoleBeep();
    return;
  }
  fillFrom(b, b.shown[1]);
}

void recordUp(Browse& b) {
  if (b.row > kBrowseFirstRecordRow) {
    b.row -= 2;
    return;
  }
  const uint32_t before = recordsBefore(b, b.shown[0], 1);
  if (before && before != b.shown[0]) fillFrom(b, before);
}

void verticalScroll(Browse& b, int code, int position) {
  switch (code) {
    case kLineBack: recordUp(b); break;
    case kLineOn: recordDown(b); break;
    case kPageBack: {
      const uint32_t before = recordsBefore(b, b.shown[0], kBrowseRecordRows);
      if (before) fillFrom(b, before);
      break;
    }
    case kPageOn: {
      const uint32_t after = recordAfter(b, b.shown[slotOfRow(lastFilledRow(b))]);
      if (after) fillFrom(b, after);
      break;
    }
    case kThumb: thumbTo(b, position); break;
    default: return;
  }
  b.row = std::min(b.row, lastFilledRow(b));
}

}  // namespace quorix::browse
