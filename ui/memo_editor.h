// The memo editor window: one multi-line text in a top-level window of its
// own, with a File menu (New and Open greyed, Close, Quit) and an Edit menu
// (Undo, Cut, Copy, Paste, Clear). The caller waits until it closes; other
// windows keep being served meanwhile. Without a display the key script
// edits the text (ui/memo_text_editor.h).
#pragma once
#include <cstddef>
#include <string>

namespace quorix {

// Console cells: the window's top-left corner and its size.
struct MemoEditPlace {
  int top = 0;
  int left = 0;
  int rows = 0;
  int cols = 0;
};

// Edits `text` (console code-page bytes). The editor takes at most `limit`
// characters, but never fewer than the text has: a longer text is loaded
// whole. `modified` says whether the user changed it; only then does
// `text` change, to the edited text with a CR LF for every line end, cut to
// fit a buffer of `capacity` bytes with its zero (never between a CR and
// its LF). Returns the change of the text's length.
int memoEdit(std::string& text, size_t capacity, size_t limit, bool& modified,
             const MemoEditPlace& place, const std::string& title);

}  // namespace quorix
