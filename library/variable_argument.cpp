/*
 * Resolves the entry popped from the stack to a variable record, follows Pointers from there to
 * the final record, and for arrays also checks that record's type and data.
 */
#include "library/variable_argument.h"

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kPlaceArgument = 11;  // the operand fetch's place number
// A chain of Pointers longer than this is a cycle.
constexpr int kPointerHopsMax = 64;

}  // namespace

VariableRecord* popVariableArgument(Runtime& rt, int notVariableError) {
  const StackEntry entry = popEntry(rt.stack);
  VariableRecord* v = resolveReferenceNoElement(rt, entry, kPlaceArgument, false, notVariableError);
  // A Pointer with null data ends the loop and is itself returned. Sixty-four links are followed;
  // a 65th raises the error.
  for (int hops = 0; v->type == kTypePointer && v->data; ++hops) {
    if (hops == kPointerHopsMax) raiseError(notVariableError);
    v = static_cast<VariableRecord*>(v->data);
  }
  return v;
}

VariableRecord* popArrayArgument(Runtime& rt) {
  VariableRecord* v = popVariableArgument(rt, kErrArrayRequired);
  if (v->type != kTypeArray || !v->data) raiseError(kErrArrayRequired);
  return v;
}

// Checks nothing itself: the array should come from popArrayArgument, which rejects other types
// and null data.
VariableRecord* arrayElements(VariableRecord* array) {
  return static_cast<VariableRecord*>(array->data);
}

}  // namespace quorix
