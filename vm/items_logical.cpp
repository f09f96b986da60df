// Logical items 37 to 39 (no short-circuit: both operands are already
// evaluated when the operator runs) and the branch items 67 and 68.
#include "vm/expression_items.h"
#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"

namespace quorix {

namespace {

bool popLogical() {
  StackEntry e = popEntry();
  if (e.type != kTypeLogical) raiseError(kErrNotLogicalOrInvalidArgument);
  return e.integer != 0;
}

const int16_t* logicalNot(const int16_t* pos) {
  pushLogical(!popLogical());
  return pos;
}

const int16_t* logicalAnd(const int16_t* pos) {
  const bool right = popLogical();
  const bool left = popLogical();
  pushLogical(left && right);
  return pos;
}

const int16_t* logicalOr(const int16_t* pos) {
  const bool right = popLogical();
  const bool left = popLogical();
  pushLogical(left || right);
  return pos;
}

// The value a branch tests: Logical or Integer.
int16_t popBranchValue() {
  StackEntry e = popEntry();
  if (e.type != kTypeLogical && e.type != kTypeInteger) raiseError(kErrBranchTestNotLogical);
  return e.integer;
}

// Targets count words from the start of the statement area.
void jumpTo(int16_t target) {
  const int16_t* to = gDispatch.codeBase + static_cast<uint16_t>(target);
  if (!gDispatch.codeBase || to >= gDispatch.codeEnd) raiseError(kErrMalformedCodeOrMissing);
  gDispatch.ip = to;
}

const int16_t* jumpFalse(const int16_t* pos) {
  const int16_t condition = popBranchValue();
  StackEntry target = popEntry();
  if (condition != 0) return pos;
  if (target.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
  jumpTo(target.integer);
  return pos;
}

const int16_t* jump(const int16_t* pos) {
  jumpTo(popBranchValue());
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
