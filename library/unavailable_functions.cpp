// Function indexes without a behaviour of their own: the entries that call
// the no-op trap, index 12 (its argument stays as its result) and index 162
// (nothing at all).
#include <initializer_list>

#include "library/builtin_functions.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"

namespace quorix {

namespace {

void trapEntry(Runtime& rt, int) { noOpTrap(rt); }
void nothing(Runtime&, int) {}

}  // namespace

void registerUnavailableFunctions() {
  for (int index : {193, 194, 206, 207, 208, 209, 210, 211, 216, 217, 221, 233, 234, 235, 236, 241,
                    244, 247, 250})
    setBuiltin(index, trapEntry);
  setBuiltin(12, nothing);
  setBuiltin(162, nothing);
}

}  // namespace quorix
