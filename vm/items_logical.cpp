// Logical items 37 to 39 (no short-circuit: both operands are already
// evaluated when the operator runs) and the branch items 67 and 68.
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// An Integer does not pass for a Logical here, unlike in popBranchValue.
bool popLogical(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeLogical) raiseError(kErrNotLogicalOrInvalidArgument);
  return e.integer != 0;
}

const int16_t* logicalNot(Runtime& rt, const int16_t* pos) {
  pushLogical(rt.stack, !popLogical(rt));
  return pos;
}

const int16_t* logicalAnd(Runtime& rt, const int16_t* pos) {
  // The right operand was pushed last and comes off first. Both are popped before the test, so the
  // stack loses two entries whatever their values.
  const bool right = popLogical(rt);
  const bool left = popLogical(rt);
  pushLogical(rt.stack, left && right);
  return pos;
}

const int16_t* logicalOr(Runtime& rt, const int16_t* pos) {
  const bool right = popLogical(rt);
  const bool left = popLogical(rt);
  pushLogical(rt.stack, left || right);
  return pos;
}

// The value a branch tests: Logical or Integer.
int16_t popBranchValue(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeLogical && e.type != kTypeInteger) raiseError(kErrBranchTestNotLogical);
  return e.integer;
}

// Targets count words from the start of the statement area.
void jumpTo(Runtime& rt, int16_t target) {
  // Read as unsigned, so the word -1 means word 65535. A target equal to codeEnd is refused too.
  const int16_t* to = rt.dispatch.codeBase + static_cast<uint16_t>(target);
  if (!rt.dispatch.codeBase || to >= rt.dispatch.codeEnd) raiseError(kErrMalformedCodeOrMissing);
  rt.dispatch.ip = to;
}

const int16_t* jumpFalse(Runtime& rt, const int16_t* pos) {
  const int16_t condition = popBranchValue(rt);
  // The target lies under the condition and is popped even when no jump follows, or it would stay
  // behind as a stray entry. Its type matters only when the jump is taken. Target 40 with
  // condition 0 goes on at word 40; with condition 1 both are just dropped.
  StackEntry target = popEntry(rt.stack);
  if (condition != 0) return pos;
  if (target.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
  jumpTo(rt, target.integer);
  return pos;
}

const int16_t* jump(Runtime& rt, const int16_t* pos) {
  // The single operand is the target itself.
  jumpTo(rt, popBranchValue(rt));
  return pos;
}

}  // namespace

void registerLogicalItems() {
  setItemHandler(kOpNot, logicalNot);
  setItemHandler(kOpAnd, logicalAnd);
  setItemHandler(kOpOr, logicalOr);
}

void registerBranchItems() {
  setItemHandler(kOpJumpFalse, jumpFalse);
  setItemHandler(kOpJump, jump);
}

}  // namespace quorix
