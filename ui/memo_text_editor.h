// The memo editor's text as keys change it, where no window shows it
// (batch runs): typed characters insert at the cursor, Enter inserts a
// line end (CR LF), Backspace and Del delete (a CR LF as one), Left and
// Right move, Home and End go to the line's ends, Ctrl+Home and Ctrl+End to
// the text's. Ctrl+W closes the editor keeping the text, Esc closes it
// dropping every change. Plain data, so that tests can drive it.
#pragma once
#include <cstddef>
#include <string>

namespace quorix {

constexpr int kKeyMemoSave = 23;  // Ctrl+W

class MemoTextEditor {
 public:
  // At most `limit` characters are accepted; a text already longer stays
  // whole (it may shrink, not grow).
  MemoTextEditor(const std::string& text, size_t limit);
  // Applies one key; true when it closed the editor.
  bool apply(int key);
  const std::string& text() const { return text_; }
  size_t cursor() const { return cursor_; }
  // The text differs from the one the editor opened with (false after Esc).
  bool modified() const { return !abandoned_ && text_ != initial_; }
  // The last key was refused (the text is full).
  bool beeped() const { return beeped_; }

 private:
  void insert(const std::string& piece);
  size_t previous(size_t at) const;
  size_t next(size_t at) const;

  std::string text_;
  std::string initial_;
  size_t limit_;
  size_t cursor_ = 0;
  bool abandoned_ = false;
  bool beeped_ = false;
};

}  // namespace quorix
