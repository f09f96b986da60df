// The remaining expression items: the built-in call (30), the trap (40),
// the codes that never occur in valid code, and the run-time name and
// macro items 571 and 574.
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/clause_items.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/runtime_compiler.h"
#include "vm/statement_hooks.h"
#include "vm/temporaries.h"

namespace quorix {

namespace {

// Plain names are at most 10 characters; a name buffer keeps 11. An alias
// form ("AREA->NAME") keeps room for both names and the arrow, so that
// cutting never changes which field is meant.
constexpr size_t kNameKept = 11;
constexpr size_t kAliasNameKept = 22;

const int16_t* invalidItem(Runtime&, const int16_t*) { raiseError(kErrMalformedCodeOrMissing); }

const int16_t* call(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  callBuiltin(rt, pos[0]);
  return pos + 1;
}

const int16_t* trap(Runtime& rt, const int16_t* pos) {
  noOpTrap(rt);
  return pos;
}

}  // namespace

const int16_t* toNameItem(Runtime& rt, const int16_t* pos) {
  popString(rt);
  const char* text = rt.operands.rightString;
  const size_t keep = std::strstr(text, "->") ? kAliasNameKept : kNameKept;
  char* name = takeTemporary(rt);
  const size_t n = strnlen(text, keep);
  std::memcpy(name, text, n);
  name[n] = 0;
  pushEntry(rt.stack, kTypeVarName).text = name;
  return pos;
}

const int16_t* macroItem(Runtime& rt, const int16_t* pos) {
  popString(rt);
  CompileAndRun(rt, rt.operands.rightString);
  return pos;
}

void registerRuntimeItems() {
  for (int code : kReservedItems) setItemHandler(code, invalidItem);
  setItemHandler(kOpCall, call);
  setItemHandler(kOpTrap, trap);
}

}  // namespace quorix
