#include "statements/record_editor.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/get_controls.h"
#include "statements/get_reading.h"
#include "statements/statement_support.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/key_codes.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kFieldsMax = 128;
constexpr int kFirstFieldRow = 2;
constexpr int kGetColumn = 12;
constexpr int kPlainAttribute = 7;

// The keys that end the READ of one record, as the editor reads them.
constexpr int kKeyCtrlD = 4;
constexpr int kKeyCtrlN = 14;
constexpr int kKeyCtrlP = 16;
constexpr int kKeyCtrlQ = 17;
constexpr int kKeyCtrlS = 19;
constexpr int kKeyCtrlU = 21;
constexpr int kKeyCtrlW = 23;
constexpr int kKeyCtrlEnd = 545;

// The default screen is drawn and read in the plain colour; the program's
// colours come back whatever ends it.
struct PlainColors {
  ColorSlots saved = colorSlots();
  PlainColors() {
    ColorSlots plain = saved;
    plain.colorStandard = plain.colorSay = plain.colorEnhanced = kPlainAttribute;
    setColorSlots(plain);
  }
  ~PlainColors() { setColorSlots(saved); }
};

const char* statusOf(const WorkArea& w) {
  if (w.appendPending) return "New Record";
  return w.deletedMark == '*' ? "Deleted" : "Active";
}

void writeLine(int row, int col, const std::string& text) {
  consoleWriteRun(row, col, text.data(), static_cast<int>(text.size()), kPlainAttribute);
}

// One screenful of the default screen from field `first` on; returns the
// field after the last one shown.
size_t showFields(Runtime& rt, WorkArea& w, const std::vector<int>& fields, size_t first) {
  consoleClear();
  char top[160];
  std::snprintf(top, sizeof top, "File :%s:  Record :%lu:   Status :%s:    ", w.fileName.c_str(),
                static_cast<unsigned long>(recordInfo(&w).recordNumber), statusOf(w));
  writeLine(0, 0, top);
  const int rows = consoleVisibleRows();
  const int spacing = static_cast<int>(fields.size()) > rows / 2 ? 1 : 2;
  // The line two above the last stays free for the cursor.
  const int lastRow = rows - 4;
  size_t i = first;
  for (int row = kFirstFieldRow; i < fields.size() && row <= lastRow; row += spacing, ++i) {
    VariableRecord& field = w.fields[static_cast<size_t>(fields[i])];
    writeLine(row, 0, field.name);
    placeFieldGet(rt, w.areaNumber, field.name, row, kGetColumn);
  }
  return i;
}

void startBlankRecord(WorkArea& w) {
  raiseUnlessBoundary(w, goBottom(w));
  raiseOnError(w, appendBlank(w));
}

void forward(WorkArea& w) {
  const int err = skipForward(w);
  raiseUnlessBoundary(w, err);
  if (w.eof) startBlankRecord(w);
}

void backward(WorkArea& w) {
  const int err = skipBackward(w);
  raiseUnlessBoundary(w, err);
  if (w.bof) raiseUnlessBoundary(w, goTop(w));
}

enum class Outcome { kStay, kLeave };

// What the key that ended the READ does to the records.
Outcome act(WorkArea& w, int key) {
  switch (key) {
    case kKeyCtrlS:
    case kKeyCtrlW:
    case kKeyCtrlEnd: return Outcome::kLeave;
    case kKeyCtrlQ:
    case kKeyEsc:
      // Nothing typed into this record may reach the file later.
      raiseOnError(w, rereadRecord(w));
      return Outcome::kLeave;
    case kKeyCtrlD: raiseOnError(w, setDeleted(w, true)); return Outcome::kStay;
    case kKeyCtrlU:
      if (w.deletedMark == '*')
        raiseOnError(w, setDeleted(w, false));
      else if (w.appendPending)
        raiseOnError(w, cancelAppend(w));
      else
        raiseOnError(w, setDeleted(w, true));
      return Outcome::kStay;
    case kKeyEnter:
      if (w.appendPending)
        raiseOnError(w, appendBlank(w));
      else
        forward(w);
      return Outcome::kStay;
    case kKeyCtrlN:
    case kKeyDown:
    case kKeyPgDn: forward(w); return Outcome::kStay;
    case kKeyCtrlP:
    case kKeyUp:
    case kKeyPgUp: backward(w); return Outcome::kStay;
    default: return Outcome::kStay;
  }
}

std::vector<int> allFields(const WorkArea& w) {
  std::vector<int> fields;
  for (int i = 0; i < w.fieldCount() && i < kFieldsMax; ++i) fields.push_back(i);
  return fields;
}

// Opcode 173, EDIT / CHANGE [scope] [FIELDS list]: from the record the
// scope starts at (the current one without a scope).
int opEdit(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const ScopeWalk walk = scopeFromRegisters(rt);
  if (walk.scope == kScopeAll) raiseUnlessBoundary(w, goTop(w));
  if (walk.scope == kScopeRecord) raiseUnlessBoundary(w, gotoRecord(w, walk.count));
  if (w.eof)
    raiseUnlessBoundary(w, goBottom(w));
  else if (w.bof)
    raiseUnlessBoundary(w, goTop(w));
  runRecordEditor(rt, w, listedFields(rt, w));
  return 0;
}

}  // namespace

void runRecordEditor(Runtime& rt, WorkArea& w, const std::vector<int>& listed) {
  const std::vector<int> fields = listed.empty() ? allFields(w) : listed;
  size_t first = 0;
  std::vector<size_t> earlier;  // where the screenfuls before this one start
  for (;;) {
    // No record to edit (an empty table): the editor ends as at the end of
    // the file, quietly.
    if (w.eof && !w.appendPending) return;
    clearGets(rt);
    const int format = w.formatRoutine;
    size_t after = fields.size();
    int key = 0;
    if (format) {
      consoleClear();
      runFormatRoutine(rt, format);
      if (rt.gets.entries.empty()) return;  // nothing to edit
      key = readPendingGets(rt, 0, 0);
    } else {
      PlainColors plain;
      after = showFields(rt, w, fields, first);
      if (rt.gets.entries.empty()) return;
      key = readPendingGets(rt, 0, 0);
      consoleSetCursor(consoleVisibleRows() - 3, 0);
    }
    // Up and Down page through the fields before they move the record.
    if (key == kKeyUp && !earlier.empty()) {
      first = earlier.back();
      earlier.pop_back();
      continue;
    }
    if (key == kKeyDown && after < fields.size()) {
      earlier.push_back(first);
      first = after;
      continue;
    }
    first = 0;
    earlier.clear();
    if (act(w, key) == Outcome::kLeave) return;
  }
}

void registerRecordEditor() { setStatementHandler(kStmtEdit, opEdit); }

}  // namespace quorix
