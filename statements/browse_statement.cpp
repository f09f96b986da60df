// BROWSE: the records of the current table in a grid window, one record a
// row and one field a column, edited cell by cell in place.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/record_locks.h"
#include "db/table_io.h"
#include "db/work_area.h"
#include "statements/browse_grid.h"
#include "statements/database_statements.h"
#include "statements/memo_field_edit.h"
#include "statements/picture_field_edit.h"
#include "statements/statement_context.h"
#include "statements/statement_support.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_key_wait.h"
#include "ui/console_operations.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/entry_line.h"
#include "ui/error_text_source.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/key_codes.h"
#include "ui/message_boxes.h"
#include "ui/named_windows.h"
#include "ui/read_state.h"
#include "ui/window_console_view.h"
#include "ui/window_geometry.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kSetConfirm = 16;
constexpr int kSetBell = 43;
constexpr int kMaskClick = 0x04;
constexpr int kKeyCtrlQ = 17;
constexpr int kKeyCtrlUp = kKeyUp + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlLeft = kKeyLeft + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlRight = kKeyRight + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlDown = kKeyDown + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlPgDn = kKeyPgDn + kKeyCtrlCursorOffset;

enum ScrollCode { kLineBack = 0, kLineOn = 1, kPageBack = 2, kPageOn = 3, kThumb = 4 };

// The window, the event mask and the enhanced colour are given back however
// BROWSE ends, an error raised inside it too.
struct BrowseSession {
  ConsoleRecord* window = nullptr;
  int savedMask = 0;
  ColorSlots savedColors;
  BrowseSession() : savedMask(eventMask()), savedColors(colorSlots()) {}
  ~BrowseSession() {
    if (window) closePrivateWindow(window);
    setEventMask(savedMask);
    setColorSlots(savedColors);
  }
};

struct Browse {
  Browse(Runtime& runtime, WorkArea& area) : rt(runtime), w(area) {}
  Runtime& rt;
  WorkArea& w;
  std::vector<BrowseColumn> columns;
  int gridWidth = 0;
  bool noEdit = false;
  int column = 0;                                   // the current column
  int row = kBrowseFirstRecordRow;                  // the current grid row
  std::array<uint32_t, kBrowseRecordRows> shown{};  // 0: an empty row
  uint32_t scale = 1;
  int attr = 0xF0;
};

int slotOfRow(int row) { return (row - kBrowseFirstRecordRow) / 2; }
int rowOfSlot(int slot) { return kBrowseFirstRecordRow + 2 * slot; }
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

void clearRow(Browse& b, int row) {
  const std::string blanks(b.gridWidth, ' ');
  for (const BrowseColumn& c : b.columns) writeCell(b, row, c, blanks);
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
  grid().scrollPosition[1] = static_cast<int>(b.shown[0] / b.scale);
}

void refill(Browse& b) { fillFrom(b, b.shown[0]); }

// The last row holding a record (row 2 when none does).
int lastFilledRow(const Browse& b) {
  int row = kBrowseFirstRecordRow;
  for (int slot = 0; slot < kBrowseRecordRows; ++slot)
    if (b.shown[slot]) row = rowOfSlot(slot);
  return row;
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

void showColumns() {
  repaintConsole(grid());
  grid().scrollPosition[0] = grid().firstCol;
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

// Numbers and dates are edited through a template of their shape.
void shapeEditor(FieldEditor& editor, const VariableRecord& f, const std::string& text) {
  if (f.type == kTypeNumeric) {
    std::string layout(text.size(), '9');
    if (f.decimals > 0 && f.decimals < static_cast<int>(text.size()))
      layout[text.size() - f.decimals - 1] = '.';
    editor.setTemplate(layout, FieldEditor::Kind::kNumeric, false);
  } else if (f.type == kTypeDate) {
    std::string layout = text;
    for (char& ch : layout) ch = (ch >= '0' && ch <= '9') || ch == ' ' ? '9' : ch;
    editor.setTemplate(layout, FieldEditor::Kind::kText, false);
  } else if (f.type == kTypeLogical) {
    editor.setTemplate(std::string(text.size(), 'L'), FieldEditor::Kind::kLogical, false);
  }
}

// The edited cell as the value the field stores; the part of a cut field
// that the cell does not show is kept.
BlockValue editedValue(const BrowseColumn& c, const std::string& original,
                       const std::string& edited) {
  BlockValue v;
  const VariableRecord& f = *c.field;
  switch (f.type) {
    case kTypeNumeric: {
      // The template leaves blanks between the digits typed and the point.
      std::string digits;
      for (char ch : edited)
        if ((ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+') digits += ch;
      v.type = kTypeNumeric;
      v.number = std::strtod(digits.c_str(), nullptr);
      break;
    }
    case kTypeLogical:
      v.type = kTypeLogical;
      v.logical = !edited.empty() && std::string("TtYy").find(edited[0]) != std::string::npos;
      break;
    default:
      v.type = kTypeCharacter;
      v.text = edited;
      if (f.type == kTypeCharacter && original.size() > edited.size())
        v.text += original.substr(edited.size());
      break;
  }
  return v;
}

// Writes the edited value; a refused lock or a failed write is shown to
// the user, and the cell then shows the stored value again.
bool storeCell(Browse& b, const BrowseColumn& c, const std::string& original,
               const std::string& edited) {
  WorkArea& w = b.w;
  bool tookLock = false;
  int err = 0;
  if (w.lock == LockKind::kNone) {
    err = lockRecord(w, w.recordNumber);
    tookLock = err == 0;
  }
  if (!err) err = storeFieldValue(w, *c.field, editedValue(c, original, edited));
  if (!err) err = flushRecord(w, false);
  if (tookLock) {
    const int released = releaseLocks(w);
    if (!err) err = released;
  }
  if (!err) return true;
  errorBox(errorTextOf(err));
  // What the file holds now, not what was typed.
  gotoRecord(w, w.recordNumber);
  return false;
}

struct CellOutcome {
  int key = 0;    // the key that ended the cell, 0 for an event
  int event = 0;  // the event kind otherwise
};

// Waits for the next key or event; with editing on, keys edit the cell
// until one ends it.
CellOutcome editCell(Browse& b, const BrowseColumn& c, bool editable, bool& changed,
                     std::string& edited) {
  const std::string text = cellText(b, c);
  // A date edits its own digits and separators, not the blanks after them.
  const int width = c.field->type == kTypeDate
                        ? std::min<int>(c.displayWidth, static_cast<int>(text.size()))
                        : c.displayWidth;
  FieldEditor editor(text.substr(0, width), width);
  shapeEditor(editor, *c.field, editor.text());
  const int16_t* words = statementContext(b.rt).settings.words;
  const EntrySettings settings{words[kSetConfirm] != 0, words[kSetBell] != 0};
  ReadState& state = readState();
  const int col = c.start + 1;
  consoleSetCursor(b.row, col + editor.cursor());
  changed = false;
  for (;;) {
    consoleAtKeyWait();
    const int kind = waitEvent();
    if (kind != kEventKey) return {0, kind};
    const int key = eventRecord().lastKey;
    if (!editable) return {key, 0};
    const bool ended = editor.apply(key, settings, state.insertMode);
    int from = 0, to = 0;
    if (editor.lastChange(from, to))
      consoleWriteRun(b.row, col + from, editor.text().data() + from, to - from, b.attr);
    if (editor.beeped()) consoleBeep();
    consoleSetCursor(b.row, col + editor.cursor());
    if (ended) {
      changed = editor.changed();
      edited = editor.text();
      return {key >= 32 && key <= 255 ? kKeyEnter : key, 0};
    }
  }
}

bool isMemoLike(const VariableRecord& f) { return f.type == kTypeMemo || f.type == kTypePicture; }

void editLongField(Browse& b, VariableRecord& f) {
  if (f.type == kTypeMemo) {
    const int err = memoFieldEdit(b.rt, b.w, f);
    if (err) errorBox(errorTextOf(err));
    refill(b);
  } else if (f.type == kTypePicture) {
    pictureFieldEdit(b.rt, b.w, f);
  } else {
    consoleBeep();
  }
}

// The next column toward `step` that is fully visible; false when none.
bool stepColumn(Browse& b, int step) {
  const int next = b.column + step;
  if (next < 0 || next >= static_cast<int>(b.columns.size()) || !fullyVisible(b, next))
    return false;
  b.column = next;
  return true;
}

// A click on a record row: the column under it (at or right of the
// current one, fully visible) and the row's record become current.
void click(Browse& b) {
  const EventRecord& ev = eventRecord();
  int row = ev.mouseRow + (ev.mouseRow % 2);
  if (row < kBrowseFirstRecordRow || row > kBrowseLastRecordRow || !b.shown[slotOfRow(row)]) return;
  b.row = row;
  const int c = columnAt(b, ev.mouseCol);
  if (c >= b.column && fullyVisible(b, c)) b.column = c;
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
      const int code = ev.eventItem - 1;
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

void editLoop(Browse& b) {
  for (;;) {
    const uint32_t record = b.shown[slotOfRow(b.row)];
    if (record && b.w.recordNumber != record) gotoRecord(b.w, record);
    if (!fullyVisible(b, b.column)) chooseColumnAfterScroll(b, 1);
    const BrowseColumn& c = b.columns[b.column];
    consoleFrameCells(b.row, c.start + 1, c.displayWidth, true);
    bool changed = false;
    std::string edited;
    const bool editable = !b.noEdit && record && !isMemoLike(*c.field);
    const CellOutcome out = editCell(b, c, editable, changed, edited);
    if (changed) {
      if (storeCell(b, c, fieldText(*c.field), edited))
        refill(b);
      else
        writeCell(b, b.row, c, cellText(b, c));
    }
    consoleFrameCells(b.row, c.start + 1, c.displayWidth, false);
    if (out.key ? onKey(b, out.key) : onEvent(b, out.event)) return;
  }
}

void drawFrame(Browse& b) {
  for (const BrowseColumn& c : b.columns) {
    writeCell(b, 0, c, c.heading);
    const int line = c.start + c.displayWidth + 2;
    consoleSetCursor(0, line);
    consoleDrawCellLine(kBrowseGridRows - 1, line, 1);
  }
  for (int row = 1; row < kBrowseGridRows; row += 2) {
    consoleSetCursor(row, 0);
    consoleDrawCellLine(row, b.gridWidth - 1, 1);
  }
}

std::vector<VariableRecord*> browsedFields(Runtime& rt, WorkArea& w) {
  std::vector<VariableRecord*> fields;
  if (rt.regs.fieldCount > 0) {
    for (int i = 0; i < rt.regs.fieldCount && rt.regs.fields[i]; ++i) {
      VariableRecord* f = rt.regs.fields[i];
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
  WorkArea& w = clauseTable(rt);
  std::string title;
  std::vector<std::string> headings;
  splitBrowseTitle(rt.regs.text2, title, headings);
  const ConsoleRecord& main = mainConsole();
  Browse b(rt, w);
  b.columns = browseColumns(browsedFields(rt, w), rt.regs.numberB, main.visibleCols, headings);
  if (b.columns.empty()) raiseError(kErrOutOfMemoryOrTableFull);
  b.gridWidth = browseGridWidth(b.columns);
  b.noEdit = rt.regs.option2 & kBrowseNoEdit;
  b.scale = browseScrollScale(w.recordCount);

  // Up to four records before the current one show above it.
  const uint32_t start = w.eof ? 0 : w.recordNumber;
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
  const int firstRow = std::max(0, main.visibleRows - 12);
  session.window =
      openPrivateWindow(title, firstRow, 1, firstRow + kBrowseGridRows, b.gridWidth, kStyleBrowse);
  if (!session.window) raiseError(kErrOutOfMemoryOrTableFull);
  setEventMask(session.savedMask | kMaskClick);
  ColorSlots colors = colorSlots();
  colors.colorEnhanced = colors.colorSay;
  setColorSlots(colors);
  b.attr = colors.colorSay & 0xFF;
  session.window->hasScrollBar[0] = b.gridWidth > session.window->visibleCols;
  session.window->hasScrollBar[1] = w.recordCount / b.scale > kBrowseRecordRows;

  drawFrame(b);
  fillFrom(b, top);
  b.row = rowOfSlot(steps);
  editLoop(b);
  return 0;
}

}  // namespace

void registerBrowseStatement() { setStatementHandler(kStmtBrowse, opBrowse); }

}  // namespace quorix
