/*
 * Runs one edit of a memo field: the text is fetched into a local string, edited there, and handed
 * back to the field only when the editor reports a change.
 */
#include "statements/memo_field_edit.h"

#include <algorithm>
#include <string>

#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/work_area.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/memo_editor.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kMemoEditorRows = 12;
constexpr int kMemoEditorWidest = 70;

}  // namespace

int memoFieldEdit(Runtime& rt, WorkArea& w, VariableRecord& field, bool* modified) {
  std::string text;
  if (int err = memoValue(w, field, text)) return err;
  const int visibleCols = consoleVisibleCols();
  const int width = std::clamp<int>(statementContext(rt).output.memoWidth, 1, kMemoEditorWidest);
  MemoEditPlace place;
  place.rows = kMemoEditorRows;
  place.cols = width;
  place.top = std::max(0, consoleVisibleRows() - kMemoEditorRows);
  // Centres the editor; a window narrower than the editor gives column 0. With 80 visible columns
  // and a width of 50 the left edge is (80 - 50) / 2 = 15.
  place.left = std::max(0, (visibleCols - std::min(width, visibleCols)) / 2);
  bool changed = false;
  memoEdit(text, kMemoTextMax + 1, kMemoTextMax, changed, place, "Memo");
  if (modified) *modified = changed;
  if (!changed) return 0;
  return storeMemoText(w, field, text.data(), text.size());
}

}  // namespace quorix
