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

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/machine_hooks.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

// Blocks nest through expression variables, macros and user functions,
// each bounded by a limit of its own; a block whose own items evaluate it
// again, as only damaged code has, would nest until the machine stack
// runs out.
constexpr int kBlockDepthMax = 256;

class BlockContext {
 public:
  explicit BlockContext(Runtime& rt)
      : rt_(rt),
        saved_(rt.dispatch),
        option1_(rt.regs.option1),
        option2_(rt.regs.option2),
        exceptions_(std::uncaught_exceptions()) {
    DispatcherState& dispatch = rt.dispatch;
    ++dispatch.blockDepth;
    // An error inside a block that a statement's handler evaluates resumes
    // after that statement, whatever nested runs the block started.
    if (!dispatch.singleExpression && !dispatch.resumeStart) {
      dispatch.resumeStart = dispatch.statementStart;
      dispatch.resumeIp = dispatch.ip;
    }
  }

  ~BlockContext() {
    const bool unwinding = std::uncaught_exceptions() > exceptions_;
    DispatcherState& dispatch = rt_.dispatch;
    --dispatch.blockDepth;
    dispatch.ip = saved_.ip;
    dispatch.statementStart = saved_.statementStart;
    dispatch.statementEnd = saved_.statementEnd;
    dispatch.singleExpression = saved_.singleExpression;
    if (!unwinding) {
      dispatch.resumeStart = saved_.resumeStart;
      dispatch.resumeIp = saved_.resumeIp;
    }
    rt_.regs.option1 = option1_;
    rt_.regs.option2 = option2_;
  }

  BlockContext(const BlockContext&) = delete;
  BlockContext& operator=(const BlockContext&) = delete;

 private:
  Runtime& rt_;
  DispatcherState saved_;
  int16_t option1_, option2_;
  int exceptions_;
};

// The statement operand fetch for one value.
void fetchResult(Runtime& rt, StackEntry* result) {
  StackEntry e = popEntry(rt.stack);
  if (e.type < kTypeSlotRef || e.type > kTypePicture) {
    char text[40];
    std::snprintf(text, sizeof text, "\nGetop error %d.", e.type);
    rt.hooks.writeConsole(text);
    raiseError(kErrMalformedCodeOrMissing);
  }
  *result = e;
}

}  // namespace

void EvaluateBlock(Runtime& rt, const int16_t* block, StackEntry* result) {
  if (!block || block[0] != kOpBlock) raiseError(kErrMalformedCodeOrMissing);
  const int n = block[1];
  if (n < 1 || block[1 + n] != kEndWord) raiseError(kErrMalformedCodeOrMissing);
  const int depthBefore = rt.stack.depth();
  if (rt.dispatch.blockDepth >= kBlockDepthMax)
    raiseErrorWithText("Expression blocks nested too deeply", kErrMalformedCodeOrMissing);
  {
    BlockContext context(rt);
    rt.dispatch.singleExpression = true;
    rt.dispatch.statementStart = block + 1;
    rt.dispatch.statementEnd = block + 2 + n;
    dispatchStatements(rt);
  }
  if (result) {
    fetchResult(rt, result);
    if (rt.stack.depth() != depthBefore) raiseError(kErrMalformedCodeOrMissing);
  }
}

}  // namespace quorix
