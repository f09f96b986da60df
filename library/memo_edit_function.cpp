// MEMOEDIT(s [, top, left, bottom, right [, edit]]): s edited in the memo
// editor window titled "Memo Edit".
#include <string>

#include "library/builtin_functions.h"
#include "ui/console.h"
#include "ui/memo_editor.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// The function's buffer: the text handed back, its zero included.
constexpr size_t kMemoEditBuffer = 200;

void fnMemoedit(Runtime& rt, int count) {
  // The sixth argument is read and nothing follows from it.
  if (count >= 6) popEntry(rt.stack);
  MemoEditPlace place;
  int bottom = consoleVisibleRows();
  int right = consoleVisibleCols();
  if (count >= 5) {
    right = popCountArgument(rt);
    bottom = popCountArgument(rt);
    place.left = popCountArgument(rt);
    place.top = popCountArgument(rt);
  } else {
    for (int i = 1; i < count; ++i) popEntry(rt.stack);
  }
  place.rows = bottom - place.top;
  place.cols = right - place.left;
  std::string text = popTextArgument(rt);
  bool modified = false;
  // An unchanged text comes back as it was, however long.
  memoEdit(text, kMemoEditBuffer, kMemoEditBuffer, modified, place, "Memo Edit");
  pushTextCopy(rt, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

void registerMemoEditFunction() { setBuiltinByName("MEMOEDIT", fnMemoedit); }

}  // namespace quorix
