// Call items in one step: the four that open every call of a user routine
// (CL_OPTION3 kind, OP_STR name, CL_LOOKUP_ROUTINE and CL_ARGCOUNT n), taken
// by the item loop when the call site's cache knows the routine, and an
// argument passed by reference whose slot is bound, taken by the clause
// item's handler.
#pragma once
#include <cstdint>

#include "core/instruction_set.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/program_image.h"
#include "vm/routine_cache.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"

namespace quorix::hot {

constexpr int kCallSequenceWords = 7;

// With `pc` at CL_OPTION3 (its register already set): what the four items
// would do one by one (the name's push and its pop as the look-up makes
// it, the entry point pushed in its place, the argument count noted), and
// the position after them. Null, and nothing changed, when the items are
// not these or any of them would take its own path (a name the cache does
// not know, a full stack, a pool without its end). On success the stack
// holds one entry more than at `top`. Out of line, so that the item loop
// stays small enough for the statement loop to take its decoded steps
// inline (inline here, the numeric loop's step cost 10 more).
[[gnu::noinline]] inline const int16_t* cachedCallSequence(Runtime& rt, StackEntry* top,
                                                           const ProgramImage* program,
                                                           const int16_t* pc, const int16_t* end) {
  if (end - pc < kCallSequenceWords || pc[2] != kOpStr || pc[4] != kClLookUpRoutine ||
      pc[5] != kClArgCount || !program)
    return nullptr;
  const size_t at = static_cast<uint16_t>(pc[3]);
  if (at >= program->pool.size() || program->pool.back() != 0) return nullptr;
  if (top == rt.stack.entries + kStackEntries) return nullptr;
  const char* name = program->pool.data() + at;
  // The look-up item's site is the word after it.
  const int entry = cachedRoutineEntry(rt, pc + 5, name, pc[1]);
  if (!entry) return nullptr;
  rt.operands.poppedType = kTypeCharacter;
  rt.operands.rightString = name;
  notePoppedString(rt, name);
  StackEntry* e = top;
  e->type = kTypeInteger;
  e->integer = static_cast<int16_t>(entry);
  rt.calls.pendingArgCount = pc[6];
  return pc + kCallSequenceWords;
}

// CL_REFERENCE on a slot whose cached binding is a variable of its own (no
// Pointer to follow): the slot's entry becomes the Pointer to it, as the
// clause item makes it. Any other case is the item's.
inline bool referenceToBound(Runtime& rt, StackEntry* top, const ProgramImage* program) {
  if (top == rt.stack.entries || !program) return false;
  StackEntry& e = top[-1];
  if (e.type != kTypeSlotRef || e.integer < 0 || e.integer >= program->symbolCount) return false;
  VariableRecord* v = program->symbols[static_cast<size_t>(e.integer)].binding;
  if (!v || v->type == kTypePointer) return false;
  e.type = kTypePointer;
  e.var = v;
  return true;
}

}  // namespace quorix::hot
