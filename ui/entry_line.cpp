#include "ui/entry_line.h"

#include "ui/console.h"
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

void FieldEditor::deleteAt(int position) {
  text_.erase(static_cast<size_t>(position), 1);
  text_.push_back(' ');
}

void FieldEditor::type(unsigned char ch, const EntrySettings& settings, bool insertMode) {
  if (insertMode) {
    text_.insert(static_cast<size_t>(cursor_), 1, static_cast<char>(ch));
    text_.pop_back();
  } else {
    text_[static_cast<size_t>(cursor_)] = static_cast<char>(ch);
  }
  if (cursor_ + 1 < width()) {
    ++cursor_;
    return;
  }
  // The last position is filled.
  if (settings.bell) beeped_ = true;
  if (!settings.confirm) ended_ = true;
}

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
    case kKeyBackspace:
      if (cursor_ == 0) {
        beeped_ = true;
      } else {
        deleteAt(--cursor_);
      }
      return false;
    case kKeyDelete: deleteAt(cursor_); return false;
    case kKeyCtrlE:
    case kKeyCtrlY:
    case kKeyClearToEnd:
      text_.replace(static_cast<size_t>(cursor_), std::string::npos,
                    static_cast<size_t>(width() - cursor_), ' ');
      return false;
    case kKeyLeft:
      if (cursor_ == 0) {
        beeped_ = true;
      } else {
        --cursor_;
      }
      return false;
    case kKeyRight:
      if (cursor_ + 1 >= width()) {
        beeped_ = true;
      } else {
        ++cursor_;
      }
      return false;
    case kKeyInsert: insertMode = !insertMode; return false;
    default: return true;  // Enter, Esc and every other key end the field
  }
}

bool FieldEditor::lastChange(int& from, int& to) const {
  const int n = width();
  from = 0;
  while (from < n && text_[static_cast<size_t>(from)] == before_[static_cast<size_t>(from)]) ++from;
  if (from == n) return false;
  to = n;
  while (text_[static_cast<size_t>(to - 1)] == before_[static_cast<size_t>(to - 1)]) --to;
  return true;
}

int editEntryLine(FieldEditor& editor, int row, int col, int attr, const EntrySettings& settings) {
  ReadState& state = readState();
  const std::string shown = editor.trimmed();
  if (!shown.empty()) consoleWriteRun(row, col, shown.data(), static_cast<int>(shown.size()), attr);
  consoleSetCursor(row, col + editor.cursor());
  for (;;) {
    const bool ended = editor.apply(waitKey(), settings, state.insertMode);
    int from = 0, to = 0;
    if (editor.lastChange(from, to))
      consoleWriteRun(row, col + from, editor.text().data() + from, to - from, attr);
    if (editor.beeped()) consoleBeep();
    consoleSetCursor(row,
                     col + (ended ? static_cast<int>(editor.trimmed().size()) : editor.cursor()));
    if (ended) break;
  }
  state.exitKey = editor.exitKey();
  state.updated = editor.changed();
  return editor.exitKey();
}

}  // namespace quorix
