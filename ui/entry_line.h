// Editing one field: the keys of field entry (typing, Backspace, Del,
// clearing to the end, Left and Right, Ins) and the keys that end the
// field. A field may have a template: its placeholders decide what may be
// typed in each cell, and its literals are cells the cursor passes over. The editor is plain data,
// so that tests can drive it key by key; editEntryLine shows it on the console and reads the keys.
#pragma once
#include <string>

namespace quorix {

struct EntrySettings {
  bool confirm = false;  // SET CONFIRM: filling the last position does not end the field
  bool bell = false;     // SET BELL: filling the last position beeps
};

class FieldEditor {
 public:
  // `text` is cut or blank-padded to `width` (at least 1) cells.
  FieldEditor(const std::string& text, int width);

  // The kinds of field whose typing rules differ.
  enum class Kind { kText, kNumeric, kLogical };

  // Gives the field a template of its width (placeholders as in PICTURE
  // templates, other characters literals); `upperCase` converts every
  // typed letter. The cursor goes to the first placeholder.
  void setTemplate(const std::string& layout, Kind kind, bool upperCase);

  // Applies one key; true when the key ended the field (exitKey()).
  bool apply(int key, const EntrySettings& settings, bool& insertMode);

  const std::string& text() const { return text_; }
  int width() const { return static_cast<int>(text_.size()); }
  int cursor() const { return cursor_; }
  int exitKey() const { return exitKey_; }
  // The text differs from the one the field started with.
  bool changed() const { return text_ != initial_; }
  // The text without its trailing blanks.
  std::string trimmed() const;

  // Whether the last key was refused with a beep (or filled the last
  // position with SET BELL on).
  bool beeped() const { return beeped_; }
  // The cells the last key changed: [from, to); false when none.
  bool lastChange(int& from, int& to) const;

 private:
  void type(unsigned char ch, const EntrySettings& settings, bool insertMode);
  void deleteAt(int position);
  bool editable(int position) const;
  int nextPlaceholder(int from) const;      // -1 when none
  int previousPlaceholder(int from) const;  // -1 when none
  bool accepts(unsigned char& ch) const;    // converts ch as the cell wants

  std::string layout_;  // one character a cell; empty: every cell takes anything
  Kind kind_ = Kind::kText;
  bool upperCase_ = false;
  bool typed_ = false;  // something was typed since the field started

  std::string text_;
  std::string initial_;
  std::string before_;  // the text before the last key
  int cursor_ = 0;
  int exitKey_ = 0;
  bool beeped_ = false;
  bool ended_ = false;
};

// Edits `editor` at (row, col) of the current console in attribute `attr`,
// reading keys (hot keys run their routines) until a key ends the field.
// Records the exit key and whether the value changed in the read state.
// With `cells` fewer than the field's width, the field shows that many
// cells and scrolls sideways to keep the cursor in view.
int editEntryLine(FieldEditor& editor, int row, int col, int attr, const EntrySettings& settings,
                  int cells = 0);

}  // namespace quorix
