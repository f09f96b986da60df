// The console as functions see it: the cursor (ROW, COL), the current
// window's name (WINDOW), the cell size (PIXROWS, PIXCOLS) and the scroll
// positions of a named window (GETSCROLL, SETSCROLL).
#include "library/builtin_functions.h"
#include "ui/console.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/console_state.h"
#include "ui/named_windows.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnRow(Runtime& rt, int) { pushInteger(rt.stack, static_cast<int16_t>(consoleRow())); }
void fnCol(Runtime& rt, int) { pushInteger(rt.stack, static_cast<int16_t>(consoleCol())); }
void fnWindow(Runtime& rt, int) { pushTextCopy(rt, windowName().c_str()); }
void fnPixRows(Runtime& rt, int) { pushInteger(rt.stack, currentConsole().cellHeight); }
void fnPixCols(Runtime& rt, int) { pushInteger(rt.stack, currentConsole().cellWidth); }

// Bar 0 horizontal, any other number vertical; 0 without a vertical bar.
int scrollValue(const ConsoleRecord& record, int bar) {
  if (!record.hasScrollBar[1]) return 0;
  return record.scrollPosition[bar != 0 ? 1 : 0] + 1;
}

void fnGetScroll(Runtime& rt, int) {
  const int bar = popCountArgument(rt);
  pushInteger(rt.stack, static_cast<int16_t>(scrollValue(currentConsole(), bar)));
}

void fnSetScroll(Runtime& rt, int) {
  const int position = popCountArgument(rt);
  const int bar = popCountArgument(rt);
  ConsoleRecord& record = currentConsole();
  const int previous = scrollValue(record, bar);
  if (position >= 1 && position <= 1000 && record.hasScrollBar[bar != 0 ? 1 : 0])
    setConsoleScrollPosition(record, bar != 0 ? 1 : 0, position - 1);
  pushInteger(rt.stack, static_cast<int16_t>(previous));
}

}  // namespace

void registerConsoleFunctions() {
  setBuiltinByName("ROW", fnRow);
  setBuiltinByName("COL", fnCol);
  setBuiltinByName("WINDOW", fnWindow);
  setBuiltinByName("PIXROWS", fnPixRows);
  setBuiltinByName("PIXCOLS", fnPixCols);
  setBuiltinByName("GETSCROLL", fnGetScroll);
  setBuiltinByName("SETSCROLL", fnSetScroll);
}

}  // namespace quorix
