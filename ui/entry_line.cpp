/*
 * Turns keys into edits of one fixed-width text and mirrors them on the console. editEntryLine
 * passes each key to FieldEditor::apply, which saves the text, edits it and says whether the field
 * ended; lastChange then compares the saved and new text to find what to redraw. Cursor moves and
 * edits step through the placeholder searches, so literal cells keep their characters. A template
 * has to be set before the first key, because setting it moves the cursor.
 */
#include "ui/entry_line.h"

#include "core/picture_format.h"

#include "ui/console.h"
#include "ui/field_input.h"
#include "ui/key_codes.h"
#include "ui/keyboard.h"
#include "ui/read_state.h"

namespace quorix {
namespace {

// Keys that clear the field from the cursor to its end.
constexpr int kKeyCtrlE = 5;
constexpr int kKeyCtrlY = 25;
constexpr int kKeyClearToEnd = 549;

bool printable(int key) { return key >= 32 && key <= 255; }

}  // namespace

// A width below 1 counts as 1. All three copies start equal, so changed() and lastChange() report
// nothing before the first key.
FieldEditor::FieldEditor(const std::string& text, int width)
    : text_(text.substr(0, static_cast<size_t>(width < 1 ? 1 : width))) {
  text_.resize(static_cast<size_t>(width < 1 ? 1 : width), ' ');
  initial_ = text_;
  before_ = text_;
}

std::string FieldEditor::trimmed() const {
  const size_t end = text_.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text_.substr(0, end + 1);
}

bool FieldEditor::editable(int position) const {
  if (position < 0 || position >= width()) return false;
  if (layout_.empty()) return true;
  return isPlaceholder(layout_[static_cast<size_t>(position)]);
}

// The search leaves out `from` itself, so passing -1 starts it at cell 0.
int FieldEditor::nextPlaceholder(int from) const {
  for (int i = from + 1; i < width(); ++i)
    if (editable(i)) return i;
  return -1;
}

int FieldEditor::previousPlaceholder(int from) const {
  for (int i = from - 1; i >= 0; --i)
    if (editable(i)) return i;
  return -1;
}

void FieldEditor::setTemplate(const std::string& layout, Kind kind, bool upperCase) {
  // Cutting or padding to the text's length lets editable and accepts index the layout by any cell
  // of the field.
  layout_ = layout.substr(0, text_.size());
  layout_.resize(text_.size(), 'X');
  kind_ = kind;
  upperCase_ = upperCase;
  const int first = nextPlaceholder(-1);
  // Without a placeholder the cursor rests on a literal at 0, where typing only beeps.
  cursor_ = first < 0 ? 0 : first;
}

bool FieldEditor::accepts(unsigned char& ch) const {
  const char t = layout_.empty() ? 'X' : layout_[static_cast<size_t>(cursor_)];
  const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  const bool digit = ch >= '0' && ch <= '9';
  bool ok = true;
  switch (t) {
    case '9':
    case '#': ok = digit || ch == ' ' || ch == '+' || ch == '-' || ch == '.'; break;
    case 'A': ok = letter; break;
    case 'N': ok = letter || digit; break;
    case 'L':
    case 'Y': {
      const char up = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : static_cast<char>(ch);
      ok = up == 'T' || up == 'F' || up == 'Y' || up == 'N';
      break;
    }
    default: ok = editable(cursor_); break;
  }
  if (!ok) return false;
  // A sign is taken only as the first key of a number; typing the decimal point first also rules
  // it out.
  if (kind_ == Kind::kNumeric && (ch == '+' || ch == '-') && typed_) return false;
  if ((upperCase_ || t == '!' || t == 'L' || t == 'Y') && ch >= 'a' && ch <= 'z')
    ch = static_cast<unsigned char>(ch - 32);
  return true;
}

// Deleting and inserting move only the placeholder cells: literals stay.
void FieldEditor::deleteAt(int position) {
  // Each placeholder takes the character of the next one and the last turns blank: with cell 2 a
  // literal, deleting at 0 makes "12-34" into "23-4 ".
  int at = position;
  for (int next = nextPlaceholder(at); next >= 0; at = next, next = nextPlaceholder(at))
    text_[static_cast<size_t>(at)] = text_[static_cast<size_t>(next)];
  if (editable(at)) text_[static_cast<size_t>(at)] = ' ';
}

void FieldEditor::type(unsigned char ch, const EntrySettings& settings, bool insertMode) {
  // The point key writes nothing: it jumps to the first placeholder after the template's point.
  // Setting typed_ keeps the next digit from clearing the cells before the point.
  if (kind_ == Kind::kNumeric && ch == '.' && !layout_.empty()) {
    const size_t point = layout_.find('.');
    if (point != std::string::npos) {
      const int after = nextPlaceholder(static_cast<int>(point));
      if (after >= 0) cursor_ = after;
      typed_ = true;
      return;
    }
  }
  // Refusal comes before the clearing below, so a wrong first key leaves the old number intact.
  if (!editable(cursor_) || !accepts(ch)) {
    beeped_ = true;
    return;
  }
  // A number is typed afresh: its first key clears the old one.
  if (kind_ == Kind::kNumeric && !typed_)
    for (int i = 0; i < width(); ++i)
      if (editable(i)) text_[static_cast<size_t>(i)] = ' ';
  // Set only now, because accepts and the clearing above both read the earlier value.
  typed_ = true;
  if (insertMode && kind_ != Kind::kNumeric) {
    // The cells from the cursor on move one placeholder to the right.
    int last = cursor_;
    for (int n = nextPlaceholder(last); n >= 0; n = nextPlaceholder(last)) last = n;
    // Copying runs from the last placeholder back so that no character is overwritten before it is
    // moved; the last one drops out. Typing X at cell 1 of "ABCD" gives "AXBC".
    for (int at = last; at != cursor_;) {
      const int before = previousPlaceholder(at);
      text_[static_cast<size_t>(at)] = text_[static_cast<size_t>(before)];
      at = before;
    }
  }
  text_[static_cast<size_t>(cursor_)] = static_cast<char>(ch);
  const int next = nextPlaceholder(cursor_);
  if (next >= 0) {
    cursor_ = next;
    return;
  }
  // The last position is filled.
  if (settings.bell) beeped_ = true;
  // With confirm on, the cursor stays on the last cell and the next accepted character replaces
  // it.
  if (!settings.confirm) ended_ = true;
}

// exitKey_ takes every key but matters only when this returns true; a field ended by filling its
// last cell reports that character. `insertMode` belongs to the caller and is flipped here by Ins.
bool FieldEditor::apply(int key, const EntrySettings& settings, bool& insertMode) {
  before_ = text_;
  beeped_ = false;
  ended_ = false;
  exitKey_ = key;
  if (printable(key)) {
    type(static_cast<unsigned char>(key), settings, insertMode);
    return ended_;
  }
  switch (key) {
    case kKeyBackspace: {
      const int previous = previousPlaceholder(cursor_);
      if (previous < 0) {
        beeped_ = true;
      } else {
        // Moving first makes the deletion hit the character left of the old cursor, skipping
        // literals between.
        cursor_ = previous;
        deleteAt(cursor_);
      }
      return false;
    }
    case kKeyDelete: deleteAt(cursor_); return false;
    case kKeyCtrlE:
    case kKeyCtrlY:
    case kKeyClearToEnd: {
      // A number is entered again from its start.
      if (kind_ == Kind::kNumeric) {
        const int first = nextPlaceholder(-1);
        cursor_ = first < 0 ? 0 : first;
        // Counts as untouched again, so a sign is accepted once more.
        typed_ = false;
      }
      for (int i = cursor_; i < width(); ++i)
        if (editable(i)) text_[static_cast<size_t>(i)] = ' ';
      return false;
    }
    case kKeyLeft:
    case kKeyRight: {
      const int to = key == kKeyLeft ? previousPlaceholder(cursor_) : nextPlaceholder(cursor_);
      if (to < 0) {
        beeped_ = true;
      } else {
        cursor_ = to;
      }
      return false;
    }
    case kKeyInsert:
      if (kind_ != Kind::kNumeric) insertMode = !insertMode;
      return false;
    default: return true;  // Enter, Esc and every other key end the field
  }
}

// Scans from both ends for the differing cells; equal cells between two changes are included. When
// nothing differs, `to` is left unset. The backward scan needs no bound because cell `from` is
// known to differ.
bool FieldEditor::lastChange(int& from, int& to) const {
  const int n = width();
  from = 0;
  while (from < n && text_[static_cast<size_t>(from)] == before_[static_cast<size_t>(from)]) ++from;
  if (from == n) return false;
  to = n;
  while (text_[static_cast<size_t>(to - 1)] == before_[static_cast<size_t>(to - 1)]) --to;
  return true;
}

namespace {

// The part of a field wider than its cells that they show: the cells
// follow the cursor.
struct FieldWindow {
  int offset = 0;
  int cells = 0;

  // Moves the window so that `cursor` is in it; true when it moved.
  bool follow(int cursor) {
    const int before = offset;
    if (cursor < offset) offset = cursor;
    // With 5 cells at offset 0, cursor 7 gives offset 3, showing cells 3 to 7 with the cursor at
    // the right edge.
    if (cursor >= offset + cells) offset = cursor - cells + 1;
    return offset != before;
  }
};

void drawWindow(const FieldEditor& editor, const FieldWindow& window, int row, int col, int attr) {
  // The offset stays at most the field's width less `cells`, as the cursor is inside the field, so
  // the run does not pass the text's end.
  consoleWriteRun(row, col, editor.text().data() + window.offset, window.cells, attr);
}

}  // namespace

int editEntryLine(FieldEditor& editor, int row, int col, int attr, const EntrySettings& settings,
                  int cells) {
  ReadState& state = readState();
  // Zero, negative or too many cells mean the whole field is shown. Its trailing blanks are not
  // written at first, and an all-blank field writes nothing.
  if (cells <= 0 || cells >= editor.width()) {
    cells = editor.width();
    const std::string shown = editor.trimmed();
    if (!shown.empty())
      consoleWriteRun(row, col, shown.data(), static_cast<int>(shown.size()), attr);
  }
  FieldWindow window{0, cells};
  const bool scrolls = cells < editor.width();
  if (scrolls) {
    window.follow(editor.cursor());
    drawWindow(editor, window, row, col, attr);
  }
  consoleSetCursor(row, col + editor.cursor() - window.offset);
  for (;;) {
    // The insert mode lives in the shared read state, so an Ins pressed here still holds in the
    // next field.
    const bool ended = editor.apply(waitFieldKey(), settings, state.insertMode);
    int from = 0, to = 0;
    const bool changed = editor.lastChange(from, to);
    if (scrolls) {
      // follow has to stand first: behind `changed`, the short circuit would skip moving the
      // window after an edit.
      if (window.follow(editor.cursor()) || changed) drawWindow(editor, window, row, col, attr);
    } else if (changed) {
      consoleWriteRun(row, col + from, editor.text().data() + from, to - from, attr);
    }
    if (editor.beeped()) consoleBeep();
    // A fully shown field leaves the cursor just after its trimmed text when it ends; a scrolling
    // one leaves it at the editing position.
    const int at = ended && !scrolls ? static_cast<int>(editor.trimmed().size()) : editor.cursor();
    consoleSetCursor(row, col + at - window.offset);
    if (ended) break;
  }
  state.exitKey = editor.exitKey();
  // Compared with the starting text, so typing the same value again counts as no update.
  state.updated = editor.changed();
  return editor.exitKey();
}

}  // namespace quorix
