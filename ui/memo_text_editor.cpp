/*
 * Holds the text as one byte string with a byte cursor and turns each key into an edit of the two.
 * apply() is the entry for keys: it hands growth to insert(), while previous() and next() find the
 * neighbouring position and count a CR LF as one step. Closing changes no text: apply() returns
 * true, and modified() then compares with the copy taken at the start.
 */
#include "ui/memo_text_editor.h"

#include <algorithm>

#include "ui/key_codes.h"

namespace quorix {
namespace {

constexpr int kKeyCtrlHome = kKeyHome + kKeyCtrlCursorOffset;
constexpr int kKeyCtrlEnd = kKeyEnd + kKeyCtrlCursorOffset;

}  // namespace

// With limit 10 and a text of 15 bytes, limit_ becomes 15, so after deleting two bytes two can be
// typed again.
MemoTextEditor::MemoTextEditor(const std::string& text, size_t limit)
    : text_(text), initial_(text), limit_(std::max(limit, text.size())) {}

size_t MemoTextEditor::previous(size_t at) const {
  if (at == 0) return 0;
  if (at >= 2 && text_[at - 1] == '\n' && text_[at - 2] == '\r') return at - 2;
  return at - 1;
}

size_t MemoTextEditor::next(size_t at) const {
  if (at >= text_.size()) return text_.size();
  if (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n') return at + 2;
  return at + 1;
}

void MemoTextEditor::insert(const std::string& piece) {
  // Only growth is limited: a text loaded longer than the limit still edits.
  if (text_.size() + piece.size() > limit_) {
    // A piece goes in whole or not at all: with one byte left, Enter is refused because its CR LF
    // needs two.
    beeped_ = true;
    return;
  }
  text_.insert(cursor_, piece);
  cursor_ += piece.size();
}

bool MemoTextEditor::apply(int key) {
  beeped_ = false;
  switch (key) {
    case kKeyMemoSave: return true;
    case kKeyEsc: abandoned_ = true; return true;
    case kKeyEnter: insert("\r\n"); return false;
    case kKeyBackspace: {
      const size_t from = previous(cursor_);
      text_.erase(from, cursor_ - from);
      cursor_ = from;
      return false;
    }
    case kKeyDelete: text_.erase(cursor_, next(cursor_) - cursor_); return false;
    case kKeyLeft: cursor_ = previous(cursor_); return false;
    case kKeyRight: cursor_ = next(cursor_); return false;
    case kKeyHome: {
      // The search starts before the cursor, so a line end right at the cursor is not taken for
      // the previous one. In "ab\r\ncd" with the cursor at 5 it finds the LF at 3 and Home goes to
      // 4.
      const size_t end = text_.find_last_of("\r\n", cursor_ == 0 ? 0 : cursor_ - 1);
      cursor_ = cursor_ == 0 || end == std::string::npos ? 0 : end + 1;
      return false;
    }
    case kKeyEnd: {
      const size_t end = text_.find_first_of("\r\n", cursor_);
      cursor_ = end == std::string::npos ? text_.size() : end;
      return false;
    }
    case kKeyCtrlHome: cursor_ = 0; return false;
    case kKeyCtrlEnd: cursor_ = text_.size(); return false;
    default:
      if (key >= 32 && key <= 255) insert(std::string(1, static_cast<char>(key)));
      return false;
  }
}

}  // namespace quorix
