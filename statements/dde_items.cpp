/*
 * Finds, reads and writes variables and fields on behalf of a DDE partner, possibly while a
 * statement of the program is half done. Names go through ddeItemName first, findDdeItem turns
 * them into a record, and ddeItemText or storeDdeText moves the value. Both of these work inside
 * runGuarded, which turns a raised error into a false result and puts the interpreter's state
 * back.
 */
#include "statements/dde_items.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/errors.h"
#include "core/unwind.h"
#include "core/value_type.h"
#include "db/compiled_block.h"
#include "db/field_text.h"
#include "db/work_area.h"
#include "statements/dde_state.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/variable_values.h"
#include "vm/variables.h"

namespace quorix {
namespace {

// Thrown by the error hook while a partner's message is served.
struct GuardedError {};

}  // namespace

bool runGuarded(Runtime& rt, const std::function<void()>& work) {
  const ErrorHook previous = errorHook();
  const int lastBefore = lastError();
  const int depth = rt.stack.depth();
  // The entries are copied, not just counted, because the work may pop below this depth and
  // overwrite them before it fails.
  std::vector<StackEntry> saved(rt.stack.entries, rt.stack.entries + depth);
  // Throwing from the hook leaves the work at the point of the error. The previous hook is put
  // back afterwards, so guarded calls can nest.
  setErrorHook([](int) { throw GuardedError{}; });
  bool ok = true;
  try {
    work();
  } catch (const GuardedError&) {
    ok = false;
  } catch (const DispatcherUnwind&) {
    ok = false;
  }
  setErrorHook(previous);
  // After success the stack is left as it is, so the work must pop whatever it pushes.
  if (!ok) {
    takeErrorDescription();
    setLastError(lastBefore);
    // The stack is the interrupted statement's: put back what it held.
    std::copy(saved.begin(), saved.end(), rt.stack.entries);
    rt.stack.top = rt.stack.entries + depth;
  }
  return ok;
}

std::string ddeItemName(const std::string& item) {
  std::string name = item;
  // "b->total" becomes "total" here and "TOTAL" below. The letter is dropped without selecting an
  // area; the conversation's topic decides that.
  if (name.size() > 3 && name[1] == '-' && name[2] == '>') name.erase(0, 3);
  std::string upper;
  for (char c : name) {
    if (upper.size() >= static_cast<size_t>(kNameMax)) break;
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  return upper;
}

VariableRecord* findDdeItem(Runtime& rt, int area, const std::string& name) {
  if (name.empty()) return nullptr;
  if (area == kDdeTopicMemory) return findMemoryVariable(rt, name.c_str());
  WorkArea* w = workArea(rt.database, area);
  if (!w) return nullptr;
  // Field names are compared exactly, so the name must already be in the form ddeItemName gives.
  for (VariableRecord& f : w->fields)
    if (name == f.name) return &f;
  return nullptr;
}

bool ddeItemText(Runtime& rt, VariableRecord* var, std::string& text) {
  // The value is shown as on its own, and the statement that may be
  // waiting keeps its widths and its display text.
  const WidthCounters widths = rt.widths;
  const DisplayBuffer display = rt.display;
  rt.widths = WidthCounters{};
  const bool ok = runGuarded(rt, [&] {
    pushVariableValue(rt, var, nullptr);
    text = valueToText(rt);
  });
  // Reached after an error too, since runGuarded returns false instead of throwing.
  rt.widths = widths;
  rt.display = display;
  return ok;
}

bool storeDdeText(Runtime& rt, VariableRecord* var, const std::string& text) {
  int result = 0;
  const bool ran = runGuarded(rt, [&] {
    // Areas below the memory topic are work areas, so the record is a field and goes through the
    // engine's conversion.
    if (var->area < kDdeTopicMemory) {
      WorkArea* w = workArea(rt.database, var->area);
      if (!w) {
        result = -1;
        return;
      }
      BlockValue value;
      value.type = kTypeCharacter;
      value.text = text;
      result = storeFieldValue(*w, *var, value);
      return;
    }
    StackEntry entry{};
    entry.type = kTypeCharacter;
    entry.text = text.c_str();
    assignValue(rt, var, entry, 0);
  });
  // A store can fail in two ways: by raising an error, or by returning a nonzero engine result.
  return ran && result == 0;
}

}  // namespace quorix
