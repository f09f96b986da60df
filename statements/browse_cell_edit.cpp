// Editing one BROWSE cell: the field editor over the cell, fed by the
// event loop, and the write of the edited value under the record's lock.
#include <algorithm>
#include <cstdlib>

#include "db/field_text.h"
#include "db/record_locks.h"
#include "db/work_area.h"
#include "statements/browse_state.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_key_wait.h"
#include "ui/entry_line.h"
#include "ui/error_text_source.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/key_codes.h"
#include "ui/message_boxes.h"
#include "ui/read_state.h"
#include "vm/runtime.h"

namespace quorix::browse {
namespace {

constexpr int kSetConfirm = 16;
constexpr int kSetBell = 43;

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

}  // namespace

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

}  // namespace quorix::browse
