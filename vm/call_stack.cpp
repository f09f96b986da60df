// Routine calls, RETURN, the nested runs of event routines and user-defined
// functions, RETRY, the error-routine return and QUIT.
#include "vm/call_stack.h"

#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "core/value_settings.h"
#include "vm/clause_items.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/variable_error.h"
#include "vm/variables.h"
#include "vm/variables_compaction.h"

namespace quorix {

namespace {

constexpr int16_t kFrameTag = 117;
constexpr int kPlaceParameter = 20;

constexpr size_t kModuleBlock = 16;
static_assert(sizeof(CallFrame::moduleName) >= kModuleBlock &&
              sizeof(StatementRegisters::moduleName) >= kModuleBlock);

// Whether one of the eight bytes of `v` is zero.
constexpr bool hasZeroByte(uint64_t v) {
  return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

// A bounded copy of a module name between the frames and the register,
// both buffers of at least one block; every call and return makes one. A
// name that ends inside the first block (most do) is copied as that block,
// with whatever follows its end; a longer one byte by byte.
void copyModuleName(char* to, size_t size, const char* from) {
  uint64_t block[2];
  std::memcpy(block, from, kModuleBlock);
  std::memcpy(to, block, kModuleBlock);
  if (hasZeroByte(block[0]) || hasZeroByte(block[1])) return;
  const size_t n = strnlen(from, size - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

int entryFromStack(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
  return e.integer;
}

void popFrameInto(Runtime& rt, const CallFrame& f) {
  rt.dispatch.ip = f.returnPoint;
  rt.dispatch.statementStart = f.callingStatement;
  rt.dispatch.continueFlag = f.continueFlag;
  --rt.calls.callCounter;
  releaseVariablesAbove(rt, f.variableMark);
  copyModuleName(rt.regs.moduleName, sizeof rt.regs.moduleName, f.moduleName);
}

// Drops frames above `depth` that an error cut short, without running them.
void abandonFramesAbove(Runtime& rt, int depth) {
  while (rt.calls.depth > depth) {
    --rt.calls.depth;
    const CallFrame& f = rt.calls.frames[rt.calls.depth];
    --rt.calls.callCounter;
    releaseVariablesAbove(rt, f.variableMark);
    copyModuleName(rt.regs.moduleName, sizeof rt.regs.moduleName, f.moduleName);
  }
}

int opDo(Runtime& rt) {
  rt.dispatch.continueFlag = 1;
  callRoutine(rt, entryFromStack(rt));
  return kStatusNext;
}

int opReturn(Runtime& rt) { return returnFromRoutine(rt, rt.regs.option1); }

int opQuit(Runtime&) { terminateRun(" ", kExitNormal); }

// Retry and Ignore leave the routine that was running, if any: at the
// outermost level of a program file there is none to leave. Where to go on
// is fixed now, from the popped frame, and put in force at the recovery
// point: the blocks on the way there restore the failed statement's own
// position, and its resume pair names a statement of the routine just left.
bool leaveRoutineOfError(Runtime& rt) {
  if (rt.calls.depth == 0) return false;
  returnFromRoutine(rt, 0);
  return true;
}

void holdErrorReturn(Runtime& rt) {
  rt.calls.errorReturn = {true, rt.calls.depth, rt.dispatch.ip, rt.dispatch.statementStart};
}

}  // namespace

// Opcode 174.
void retryAction(Runtime& rt) {
  if (rt.dispatch.resumeStart) rt.dispatch.resumeIp = rt.dispatch.resumeStart;
  const bool left = leaveRoutineOfError(rt);
  rt.dispatch.continueFlag = 1;
  rt.dispatch.ip = rt.dispatch.statementStart;
  rt.calls.retryRequested = true;
  if (left) holdErrorReturn(rt);
  throw DispatcherUnwind{};
}

// Opcode 166.
void ignoreAction(Runtime& rt) {
  const bool left = leaveRoutineOfError(rt);
  rt.dispatch.continueFlag = 1;
  if (left) holdErrorReturn(rt);
  throw DispatcherUnwind{};
}

namespace {

int opRetry(Runtime& rt) { retryAction(rt); }
int opErrorReturn(Runtime& rt) { ignoreAction(rt); }

// Opcode 123: one parameter, the last one first.
int opParameter(Runtime& rt) {
  StackEntry slot = popEntry(rt.stack);
  if (slot.type != kTypeSlotRef) raiseError(kErrStoreMismatchOrNoReference);
  int floor = rt.calls.depth > 0 ? rt.calls.argumentFloor[rt.calls.depth - 1] : -1;
  if (floor >= 0 && rt.stack.depth() <= floor)
    raiseErrorWithText("the routine declares more parameters than the call passes",
                       kErrOperandMissingOrWrongKind);
  StackEntry value = popEntry(rt.stack);
  switch (value.type) {
    case kTypeInteger:
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeCharacter:
    case kTypeMemo:
    case kTypePointer: break;
    default:
      raiseErrorWithVariable(nullptr, nullptr, kPlaceParameter, kErrTypeNotAcceptedOrNoTarget);
  }
  VariableRecord* v = createVariableForSlot(rt, slot.integer);
  if (!v) raiseError(kErrNotCreatedOrIndexFailure);
  if (value.type == kTypePointer) {
    v->type = kTypePointer;
    v->data = value.var;
  } else {
    // The caller's statement tracked the value's decimals, not this one:
    // a Numeric parameter takes SET DECIMALS, as a stored constant does.
    assignValue(rt, v, value, value.type == kTypeNumeric ? rt.values.decimals : 0);
  }
  v->flags &= static_cast<uint8_t>(~kFlagPublic);
  return 0;
}

// The statement registers that a routine's own statements overwrite and
// that the statement around a nested run may already have set.
struct SavedRegisters {
  int16_t clauseArea, targetArea, variableArea, option1, option2, option3, wordRegister,
      currentLine;
  int32_t numberA, numberB;
  const int16_t* pending;
  const int16_t* pending2;
  VariableRecord* target;

  explicit SavedRegisters(const StatementRegisters& regs)
      : clauseArea(regs.clauseArea),
        targetArea(regs.targetArea),
        variableArea(regs.variableArea),
        option1(regs.option1),
        option2(regs.option2),
        option3(regs.option3),
        wordRegister(regs.wordRegister),
        currentLine(regs.currentLine),
        numberA(regs.numberA),
        numberB(regs.numberB),
        pending(regs.pending),
        pending2(regs.pending2),
        target(regs.target) {}

  void restore(StatementRegisters& regs) const {
    regs.clauseArea = clauseArea;
    regs.targetArea = targetArea;
    regs.variableArea = variableArea;
    regs.option1 = option1;
    regs.option2 = option2;
    regs.option3 = option3;
    regs.wordRegister = wordRegister;
    regs.currentLine = currentLine;
    regs.numberA = numberA;
    regs.numberB = numberB;
    regs.pending = pending;
    regs.pending2 = pending2;
    regs.target = target;
  }
};

// One nested run of the dispatcher: what it saves of the statement around
// it, and how that statement's state is put back when the run returns or
// is abandoned by an error, RETRY or RETURN TO MASTER.
class NestedRun {
 public:
  explicit NestedRun(Runtime& rt)
      : rt_(rt), registers_(rt.regs), saved_(rt.dispatch), mark_(rt.calls.depth) {
    ++rt.calls.nestedRuns;
    rt.dispatch.continueFlag = 0;
    rt.dispatch.singleExpression = false;
  }
  ~NestedRun() { --rt_.calls.nestedRuns; }
  NestedRun(const NestedRun&) = delete;
  NestedRun& operator=(const NestedRun&) = delete;

  void run(int entry) {
    try {
      callRoutine(rt_, entry);
      dispatchStatements(rt_);
    } catch (const DispatcherUnwind&) {
      abandon();
      throw;
    }
    DispatcherState& dispatch = rt_.dispatch;
    registers_.restore(rt_.regs);
    dispatch.continueFlag = saved_.continueFlag;
    dispatch.singleExpression = saved_.singleExpression;
    dispatch.resumeStart = saved_.resumeStart;
    dispatch.resumeIp = saved_.resumeIp;
    dispatch.statementStart = saved_.statementStart;
    dispatch.statementEnd = saved_.statementEnd;
    dispatch.ip = saved_.ip;
  }

 private:
  // The run's frames are dropped and execution goes on from its calling
  // statement (RETRY) or after it. A resume pair set by a block inside the
  // abandoned run named a statement of that run; the one in force when the
  // run started is the one that counts.
  void abandon() {
    DispatcherState& dispatch = rt_.dispatch;
    const bool retry = rt_.calls.retryRequested;
    // Retry or Ignore left a routine of this run, so the run's own calling
    // statement says where to go on. A routine below the run was left only
    // when the run's call itself failed; that position stays in force.
    const bool leftHere = rt_.calls.errorReturn.pending && rt_.calls.errorReturn.depth >= mark_;
    if (leftHere) rt_.calls.errorReturn = {};
    if (rt_.calls.depth > mark_) {
      const CallFrame f = rt_.calls.frames[mark_];
      abandonFramesAbove(rt_, mark_);
      dispatch.ip = retry ? f.callingStatement : f.returnPoint;
      dispatch.statementStart = f.callingStatement;
    } else if (leftHere) {
      // The run's own frame was the one left: the blocks unwound since
      // put back the position of the statement that failed inside it.
      dispatch.ip = retry ? saved_.statementStart : saved_.ip;
      dispatch.statementStart = saved_.statementStart;
    }
    dispatch.continueFlag = saved_.continueFlag;
    dispatch.resumeStart = saved_.resumeStart;
    dispatch.resumeIp = retry && saved_.resumeStart ? saved_.resumeStart : saved_.resumeIp;
  }

  Runtime& rt_;
  const SavedRegisters registers_;
  const DispatcherState saved_;
  const int mark_;
};

}  // namespace

// Item 576: a user-defined function called from an expression. Its
// returned value stays on the stack as the function's result.
void callFunctionNested(Runtime& rt) {
  const int entry = entryFromStack(rt);
  NestedRun run(rt);
  run.run(entry);
}

const int16_t* argumentCountItem(Runtime& rt, const int16_t* pc) {
  requireWords(rt, pc, 1);
  rt.calls.pendingArgCount = pc[0];
  return pc + 1;
}

void resetCallStack(CallStack& calls) {
  calls.depth = 0;
  calls.callCounter = 0;
}

void callRoutine(Runtime& rt, int entry) {
  if (rt.calls.depth >= kCallFrames) raiseError(kErrCallsTooDeep);
  if (entry <= 0 || entry >= rt.dispatch.codeEnd - rt.dispatch.codeBase)
    raiseError(kErrMalformedCodeOrMissing);
  CallFrame& f = rt.calls.frames[rt.calls.depth];
  f.returnPoint = rt.dispatch.ip;
  f.callingStatement = rt.dispatch.statementStart;
  f.variableMark = variableMark(rt);
  f.tag = kFrameTag;
  f.callCounter = static_cast<uint8_t>(++rt.calls.callCounter);
  f.continueFlag = static_cast<uint8_t>(rt.dispatch.continueFlag);
  copyModuleName(f.moduleName, sizeof f.moduleName, rt.regs.moduleName);
  rt.calls.argumentFloor[rt.calls.depth] =
      rt.calls.pendingArgCount >= 0 ? rt.stack.depth() - rt.calls.pendingArgCount : -1;
  rt.calls.pendingArgCount = -1;
  ++rt.calls.depth;
  rt.dispatch.ip = rt.dispatch.codeBase + entry;
}

int returnFromRoutine(Runtime& rt, int option) {
  if (option == kReturnToMaster) {
    if (rt.calls.depth > 0) {
      abandonFramesAbove(rt, 1);
      --rt.calls.depth;
      popFrameInto(rt, rt.calls.frames[0]);
    }
    if (rt.chain.depth > 0) returnToMasterProgram(rt);
    if (rt.calls.nestedRuns > 0) {
      // The outermost call may lie below nested runs (a user function, an
      // event routine): they are abandoned on the way to the recovery
      // point, which then goes on here.
      rt.calls.masterReturn = {true, rt.dispatch.ip, rt.dispatch.statementStart};
      rt.dispatch.continueFlag = 1;
      throw DispatcherUnwind{};
    }
  } else if (rt.calls.depth > 0) {
    --rt.calls.depth;
    popFrameInto(rt, rt.calls.frames[rt.calls.depth]);
  } else if (!returnFromSubProgram(rt)) {
    rt.dispatch.continueFlag = 0;
  }
  return rt.dispatch.continueFlag == 1 ? kStatusNext : kStatusStop;
}

void renumberFrameVariableMarks(CallStack& calls, const CompactionMap& map) {
  for (int i = 0; i < calls.depth; ++i)
    calls.frames[i].variableMark = renumberedVariableMark(map, calls.frames[i].variableMark);
}

// Event routines: whatever the routine leaves on the stack is dropped.
void runRoutineNested(Runtime& rt, int entry) {
  StackEntry* const top = rt.stack.top;
  NestedRun run(rt);
  run.run(entry);
  rt.stack.top = top;
}

void recoverNestedRuns(Runtime& rt) {
  // Frames of nested runs were dropped on the way out; what remains is the
  // outermost level's.
  if (rt.calls.masterReturn.pending) {
    rt.dispatch.ip = rt.calls.masterReturn.ip;
    rt.dispatch.statementStart = rt.calls.masterReturn.statementStart;
    rt.dispatch.resumeStart = rt.dispatch.resumeIp = nullptr;
    rt.calls.masterReturn = {};
  }
  if (rt.calls.errorReturn.pending) {
    rt.dispatch.ip = rt.calls.errorReturn.ip;
    rt.dispatch.statementStart = rt.calls.errorReturn.statementStart;
    rt.dispatch.resumeStart = rt.dispatch.resumeIp = nullptr;
    rt.calls.errorReturn = {};
  }
  rt.calls.retryRequested = false;
  rt.calls.pendingArgCount = -1;
}

void registerControlStatements() {
  setStatementHandler(kStmtReturn, opReturn);
  setStatementHandler(kStmtDoRoutine, opDo);
  setStatementHandler(kStmtParameter, opParameter);
  setStatementHandler(kStmtQuit, opQuit);
  setStatementHandler(kStmtQuit149, opQuit);
  setStatementHandler(kStmtErrorReturn, opErrorReturn);
  setStatementHandler(kStmtRetry, opRetry);
}

}  // namespace quorix
