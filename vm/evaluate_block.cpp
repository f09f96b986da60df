// Running an expression block in single-expression mode.
//
// The block runs on the dispatcher itself, so everything that describes the
// statement around it is saved and put back afterwards, also when an error
// unwinds through: the outer statement then sees its own position again.
// The resume pair is the exception. It tells the dispatcher's recovery point
// which outer statement an error inside the block belongs to, and the
// recovery point reads it only after the unwinding has passed through here;
// so on the error path it is left as set, and the recovery point clears it
// when it restarts.
#include "vm/evaluate_block.h"

#include <cstdio>
#include <exception>

#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"
#include "vm/machine_hooks.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"

namespace quorix {

namespace {

// Blocks nest through expression variables, macros and user functions,
// each bounded by a limit of its own; a block whose own items evaluate it
// again, as only damaged code has, would nest until the machine stack
// runs out.
constexpr int kBlockDepthMax = 256;
int gBlockDepth = 0;

class BlockContext {
 public:
  BlockContext()
      : saved_(gDispatch),
        option1_(gRegs.option1),
        option2_(gRegs.option2),
        exceptions_(std::uncaught_exceptions()) {
    ++gBlockDepth;
    // An error inside a block that a statement's handler evaluates resumes
    // after that statement, whatever nested runs the block started.
    if (!gDispatch.singleExpression && !gDispatch.resumeStart) {
      gDispatch.resumeStart = gDispatch.statementStart;
      gDispatch.resumeIp = gDispatch.ip;
    }
  }

  ~BlockContext() {
    --gBlockDepth;
    const bool unwinding = std::uncaught_exceptions() > exceptions_;
    gDispatch.ip = saved_.ip;
    gDispatch.statementStart = saved_.statementStart;
    gDispatch.statementEnd = saved_.statementEnd;
    gDispatch.singleExpression = saved_.singleExpression;
    if (!unwinding) {
      gDispatch.resumeStart = saved_.resumeStart;
      gDispatch.resumeIp = saved_.resumeIp;
    }
    gRegs.option1 = option1_;
    gRegs.option2 = option2_;
  }

  BlockContext(const BlockContext&) = delete;
  BlockContext& operator=(const BlockContext&) = delete;

 private:
  DispatcherState saved_;
  int16_t option1_, option2_;
  int exceptions_;
};

// The statement operand fetch for one value.
void fetchResult(StackEntry* result) {
  StackEntry e = popEntry();
  if (e.type < kTypeSlotRef || e.type > kTypePicture) {
    char text[40];
    std::snprintf(text, sizeof text, "\nGetop error %d.", e.type);
    gMachineHooks.writeConsole(text);
    raiseError(kErrMalformedCodeOrMissing);
  }
  *result = e;
}

}  // namespace

void EvaluateBlock(const int16_t* block, StackEntry* result) {
  if (!block || block[0] != kOpBlock) raiseError(kErrMalformedCodeOrMissing);
  const int n = block[1];
  if (n < 1 || block[1 + n] != kEndWord) raiseError(kErrMalformedCodeOrMissing);
  const int depthBefore = gStack.depth();
  if (gBlockDepth >= kBlockDepthMax)
    raiseErrorWithText("Expression blocks nested too deeply", kErrMalformedCodeOrMissing);
  {
    BlockContext context;
    gDispatch.singleExpression = true;
    gDispatch.statementStart = block + 1;
    gDispatch.statementEnd = block + 2 + n;
    dispatchStatements();
  }
  if (result) {
    fetchResult(result);
    if (gStack.depth() != depthBefore) raiseError(kErrMalformedCodeOrMissing);
  }
}

}  // namespace quorix
