// BROWSE: the records of the current table in a grid window, one record a
// row and one field a column, edited cell by cell in place.
#include <algorithm>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/work_area.h"
#include "statements/browse_state.h"
#include "statements/memo_field_edit.h"
#include "statements/picture_field_edit.h"
#include "statements/statement_support.h"
#include "ui/browse_cell_mark.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_operations.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/console_state.h"
#include "ui/error_text_source.h"
#include "ui/event_record.h"
#include "ui/key_codes.h"
#include "ui/message_boxes.h"
#include "ui/named_windows.h"
#include "ui/outside_messages.h"
#include "ui/window_geometry.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

using namespace browse;

constexpr int kMaskClick = 0x04;
constexpr int kKeyCtrlQ = 17;
constexpr int kKeyCtrlUp = kKeyUp + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlLeft = kKeyLeft + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlRight = kKeyRight + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlDown = kKeyDown + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlPgDn = kKeyPgDn + kKeyCtrlCursorOffset;

// The window, the event mask and the enhanced colour are given back however
// BROWSE ends, an error raised inside it too.
struct BrowseSession {
  // Stays null until the window is open, so the destructor closes no window if opening it failed.
  ConsoleRecord* window = nullptr;
  int savedMask = 0;
  ColorSlots savedColors;
  // Takes its copies on construction, so the session must exist before opBrowse changes the mask
  // or the colours.
  BrowseSession() : savedMask(eventMask()), savedColors(colorSlots()) {}
  // The cell mark is removed first, while the grid window still exists.
  ~BrowseSession() {
    browseUnmark();
    if (window) closePrivateWindow(window);
    setEventMask(savedMask);
    setColorSlots(savedColors);
  }
};

// The rows are refilled after a memo edit even when it failed, but after a picture edit only when
// it returns true. A field of another type just beeps.
void editLongField(Browse& b, VariableRecord& f) {
  if (f.type == kTypeMemo) {
    const int err = memoFieldEdit(b.rt, b.w, f);
    if (err) errorBox(errorTextOf(err));
    refill(b);
  } else if (f.type == kTypePicture) {
    if (editPictureField(b.rt, &f, b.noEdit)) refill(b);
  } else {
    consoleBeep();
  }
}

// A click on a record row: the column under it (at or right of the
// current one, fully visible) and the row's record become current.
void click(Browse& b) {
  const EventRecord& ev = eventRecord();
  // A click on a separator line counts for the record row below it: row 3 becomes 4. The heading
  // row stays 0 and is turned away by the next test.
  int row = ev.mouseRow + (ev.mouseRow % 2);
  if (row < kBrowseFirstRecordRow || row > kBrowseLastRecordRow || !b.shown[slotOfRow(row)]) return;
  b.row = row;
  const int c = columnAt(b, ev.mouseCol);
  if (c >= b.column && fullyVisible(b, c)) b.column = c;
  // editLoop would move to this record only on its next pass, but a memo or picture is opened
  // right here and needs the table on the clicked record.
  gotoRecord(b.w, b.shown[slotOfRow(row)]);
  VariableRecord& f = *b.columns[b.column].field;
  if (isMemoLike(f)) editLongField(b, f);
}

// One event that is no key: true when it ends BROWSE.
bool onEvent(Browse& b, int kind) {
  const EventRecord& ev = eventRecord();
  switch (kind) {
    case kEventClose:
    case kEventActivate:
    case kEventMenu: return true;
    case kEventClick: click(b); return false;
    case kEventScroll: {
      // Event items count from 1 and ScrollCode from 0, so item 5 becomes kThumb.
      const int code = ev.eventItem - 1;
      // The scroll ranges start at 1, so a horizontal thumb at its lowest place gives position 0,
      // the first grid column.
      const int position = code == kThumb ? ev.mouseRow - 1 : ev.mouseRow;
      if (ev.eventMenu == 2)
        verticalScroll(b, code, position);
      else
        horizontalScroll(b, code, position);
      return false;
    }
    default: return false;
  }
}

// One key that ended a cell: true when it ends BROWSE.
bool onKey(Browse& b, int key) {
  switch (key) {
    case kKeyEnter:
    case kKeyDown:
      // With no fully visible column to the right, the current column wraps to the one at the left
      // edge of the view. The row stays the same.
      if (!stepColumn(b, 1)) b.column = columnAt(b, grid().firstCol);
      return false;
    case kKeyUp: stepColumn(b, -1); return false;
    case kKeyEsc:
    case kKeyCtrlQ: return true;
    case kKeyPgUp: recordUp(b); return false;
    case kKeyPgDn: recordDown(b); return false;
    case kKeyCtrlUp:
    case kKeyCtrlLeft: horizontalScroll(b, kLineBack, 0); return false;
    case kKeyCtrlRight:
    case kKeyCtrlDown: horizontalScroll(b, kLineOn, 0); return false;
    case kKeyCtrlPgDn:
      // An empty row has no record whose memo could be edited.
      if (b.shown[slotOfRow(b.row)])
        editLongField(b, *b.columns[b.column].field);
      else
        consoleBeep();
      return false;
    default: return false;
  }
}

// Each pass brings the table and the column in line with the current row, marks the cell, lets
// editCell run until a key or event ends it, stores a changed value, and then acts on that key or
// event. The grid needs at least one column, because b.columns is indexed without a check.
void editLoop(Browse& b) {
  for (;;) {
    const uint32_t record = b.shown[slotOfRow(b.row)];
    // Filling rows and scrolling skip through the table and leave it on another record, so the
    // row's own record is fetched again before its fields are read.
    if (record && b.w.recordNumber != record) gotoRecord(b.w, record);
    // A scroll or a wrap may have left the current column partly outside the view.
    if (!fullyVisible(b, b.column)) chooseColumnAfterScroll(b, 1);
    const BrowseColumn& c = b.columns[b.column];
    browseMarkCell(b.row, c.start + 1, c.displayWidth);
    bool changed = false;
    std::string edited;
    // On an empty row, a memo or a picture, editCell hands back the first key without editing.
    const bool editable = !b.noEdit && record && !isMemoLike(*c.field);
    const CellOutcome out = editCell(b, c, editable, changed, edited);
    if (changed) {
      // The full field text goes along so that storeCell can keep the part a cut column hides: a
      // 30-character field shown 10 wide keeps its last 20. When the store fails, only this cell
      // is rewritten; otherwise the rows are refilled, since the new value may change the record's
      // place in the table's order.
      if (!storeCell(b, c, fieldText(*c.field), edited))
        writeCell(b, b.row, c, cellText(b, c));
      else if (b.row == kBrowseFirstRecordRow)
        refillAfterTopEdit(b);
      else
        refill(b);
    }
    // The mark comes off before the key or event is handled, because that may scroll the grid or
    // change the current row.
    browseUnmark();
    if (out.key ? onKey(b, out.key) : onEvent(b, out.event)) return;
  }
}

void drawFrame(Browse& b) {
  for (const BrowseColumn& c : b.columns) {
    writeCell(b, 0, c, c.heading);
    // A column starting at 0 and 10 wide has its text in 1 to 10 and its line at 12; the next
    // column starts at 13.
    const int line = c.start + c.displayWidth + 2;
    consoleSetCursor(0, line);
    consoleDrawCellLine(kBrowseGridRows - 1, line, 1);
  }
  for (int row = 1; row < kBrowseGridRows; row += 2) {
    consoleSetCursor(row, 0);
    consoleDrawCellLine(row, b.gridWidth - 1, 1);
  }
}

// A bar the grid does not need goes, and the window shrinks by it.
void showScrollBars(const Browse& b, ConsoleRecord& window) {
  // The vertical bar counts scaled units, not records: 100000 records at scale 4 make 25000 units.
  const int units = static_cast<int>(b.w.recordCount / b.scale);
  if (b.gridWidth <= window.visibleCols) removeConsoleScrollBar(window, 0);
  if (units <= kBrowseRecordRows) removeConsoleScrollBar(window, 1);
  setConsoleScrollRange(window, 0, 1, std::max(1, b.gridWidth - window.visibleCols - 4));
  // The lower limit of 1 keeps the range valid when all rows fit: 3 units would otherwise give an
  // upper end of -1.
  setConsoleScrollRange(window, 1, 1, std::max(1, units + 1 - kBrowseRecordRows));
  setConsoleScrollPosition(window, 0, 1);
  setConsoleScrollPosition(window, 1, 1);
}

std::vector<VariableRecord*> browsedFields(Runtime& rt, WorkArea& w) {
  std::vector<VariableRecord*> fields;
  if (rt.regs.fieldCount > 0) {
    // The list ends at the first null entry, even when fieldCount is larger.
    for (int i = 0; i < rt.regs.fieldCount && rt.regs.fields[i]; ++i) {
      VariableRecord* f = rt.regs.fields[i];
      // A listed field must lie inside this area's own field array. The grid moves only this table
      // from record to record, so a field of another area would not follow the rows.
      if (w.fields.empty() || f < w.fields.data() || f >= w.fields.data() + w.fields.size())
        raiseErrorWithText(f->name, kErrInvalidFieldName);
      fields.push_back(f);
    }
  } else {
    for (VariableRecord& f : w.fields) fields.push_back(&f);
  }
  return fields;
}

// Opcode 176.
int opBrowse(Runtime& rt) {
  // Partners may not move or close the browsed table meanwhile.
  const StatementWait inBrowse;
  WorkArea& w = clauseTable(rt);
  std::string title;
  std::vector<std::string> headings;
  splitBrowseTitle(rt.regs.text2, title, headings);
  const ConsoleRecord& main = mainConsole();
  Browse b(rt, w);
  b.columns = browseColumns(browsedFields(rt, w), rt.regs.numberB, main.visibleCols, headings);
  // Raised before the window opens; editLoop relies on there being a first column.
  if (b.columns.empty()) raiseError(kErrOutOfMemoryOrTableFull);
  b.gridWidth = browseGridWidth(b.columns);
  b.noEdit = rt.regs.option2 & kBrowseNoEdit;
  b.scale = browseScrollScale(w.recordCount);

  // Up to four records before the current one show above it.
  const uint32_t start = w.eof ? 0 : w.recordNumber;
  // steps counts the records found above the current one, and so is also its slot. In plain record
  // order, record 3 finds 2 and 1 above it, so top is 1, steps is 2 and the current row becomes 6.
  // With no current record, top stays 0 and fillFrom blanks the rows.
  uint32_t top = start;
  int steps = 0;
  if (start) {
    for (; steps < kBrowseRecordRows - 1; ++steps) {
      const int result = skipBackward(w);
      raiseUnlessBoundary(w, result);
      if (result != 0 || w.bof) break;
      top = w.recordNumber;
    }
  }

  BrowseSession session;
  // Places the grid at the bottom of the main window: with 25 visible rows it starts at row 13.
  // Fewer than 12 rows start it at 0.
  const int firstRow = std::max(0, main.visibleRows - 12);
  session.window =
      openPrivateWindow(title, firstRow, 1, firstRow + kBrowseGridRows, b.gridWidth, kStyleBrowse);
  if (!session.window) raiseError(kErrOutOfMemoryOrTableFull);
  // Clicks are added to the events already enabled, which stay on.
  setEventMask(session.savedMask | kMaskClick);
  ColorSlots colors = colorSlots();
  colors.colorEnhanced = colors.colorSay;
  setColorSlots(colors);
  b.attr = colors.colorSay & 0xFF;
  showScrollBars(b, *session.window);

  // Drawing and filling go to the current console, so both must come after the grid window has
  // opened.
  drawFrame(b);
  fillFrom(b, top);
  b.row = rowOfSlot(steps);
  editLoop(b);
  return 0;
}

}  // namespace

void registerBrowseStatement() { setStatementHandler(kStmtBrowse, opBrowse); }

}  // namespace quorix
