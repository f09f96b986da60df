// Routine calls, RETURN, the nested runs of event routines and user-defined
// functions, RETRY, the error-routine return and QUIT.
#include "vm/call_stack.h"

#include <cstring>

#include "core/expression_settings.h"
#include "core/errors.h"
#include "vm/variable_error.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "vm/clause_items.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"

namespace quorix {

CallStack gCalls;

namespace {

constexpr int16_t kFrameTag = 117;
constexpr int kPlaceParameter = 20;

// Argument count announced by item 529 for the next call; -1 when the
// program does not say (files from other compilers).
int gPendingArgCount = -1;
// Where each frame's arguments start on the stack, or -1 when unknown.
int gArgumentFloor[kCallFrames];
// Set by RETRY so that an abandoned nested run resumes at the calling
// statement rather than after it.
bool gRetryRequested = false;
// Nested runs active on the machine stack.
int gNestedRuns = 0;

// Where a RETURN TO MASTER from inside a nested run goes on: the nested
// runs are unwound first, and the recovery point puts the position here.
struct MasterReturn {
  bool pending = false;
  const int16_t* ip = nullptr;
  const int16_t* statementStart = nullptr;
} gMasterReturn;

// A bounded copy of a module name; every call and return makes two, so a
// formatted print is too dear for it.
void copyModuleName(char* to, size_t size, const char* from) {
  const size_t n = strnlen(from, size - 1);
  std::memcpy(to, from, n);
  to[n] = 0;
}

int entryFromStack() {
  StackEntry e = popEntry();
  if (e.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
  return e.integer;
}

void popFrameInto(const CallFrame& f) {
  gDispatch.ip = f.returnPoint;
  gDispatch.statementStart = f.callingStatement;
  gDispatch.continueFlag = f.continueFlag;
  --gCalls.callCounter;
  releaseVariablesAbove(f.variableMark);
  copyModuleName(gRegs.moduleName, sizeof gRegs.moduleName, f.moduleName);
}

// Drops frames above `depth` that an error cut short, without running them.
void abandonFramesAbove(int depth) {
  while (gCalls.depth > depth) {
    --gCalls.depth;
    const CallFrame& f = gCalls.frames[gCalls.depth];
    --gCalls.callCounter;
    releaseVariablesAbove(f.variableMark);
    copyModuleName(gRegs.moduleName, sizeof gRegs.moduleName, f.moduleName);
  }
}

int opDo() {
  gDispatch.continueFlag = 1;
  callRoutine(entryFromStack());
  return kStatusNext;
}

int opReturn() { return returnFromRoutine(gRegs.option1); }

int opQuit() { terminateRun(" ", kExitNormal); }

}  // namespace

// Opcode 174.
void retryAction() {
  if (gDispatch.resumeStart) gDispatch.resumeIp = gDispatch.resumeStart;
  // Only a routine is returned from: at the outermost level of a program
  // file the failed statement itself runs again.
  if (gCalls.depth > 0) returnFromRoutine(0);
  gDispatch.continueFlag = 1;
  gDispatch.ip = gDispatch.statementStart;
  gRetryRequested = true;
  throw DispatcherUnwind{};
}

// Opcode 166.
void ignoreAction() {
  if (gCalls.depth > 0) returnFromRoutine(0);
  gDispatch.continueFlag = 1;
  throw DispatcherUnwind{};
}

namespace {

int opRetry() { retryAction(); }
int opErrorReturn() { ignoreAction(); }

// Opcode 123: one parameter, the last one first.
int opParameter() {
  StackEntry slot = popEntry();
  if (slot.type != kTypeSlotRef) raiseError(kErrStoreMismatchOrNoReference);
  int floor = gCalls.depth > 0 ? gArgumentFloor[gCalls.depth - 1] : -1;
  if (floor >= 0 && gStack.depth() <= floor)
    raiseErrorWithText("the routine declares more parameters than the call passes",
                       kErrOperandMissingOrWrongKind);
  StackEntry value = popEntry();
  switch (value.type) {
    case kTypeInteger: case kTypeLogical: case kTypeDate: case kTypeNumeric:
    case kTypeCharacter: case kTypeMemo: case kTypePointer:
      break;
    default:
      raiseErrorWithVariable(nullptr, nullptr, kPlaceParameter, kErrTypeNotAcceptedOrNoTarget);
  }
  VariableRecord* v = createVariableForSlot(slot.integer);
  if (!v) raiseError(kErrNotCreatedOrIndexFailure);
  if (value.type == kTypePointer) {
    v->type = kTypePointer;
    v->data = value.var;
  } else {
    // The caller's statement tracked the value's decimals, not this one:
    // a Numeric parameter takes SET DECIMALS, as a stored constant does.
    assignValue(v, value, value.type == kTypeNumeric ? gSetDecimals : 0);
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

  SavedRegisters()
      : clauseArea(gRegs.clauseArea), targetArea(gRegs.targetArea),
        variableArea(gRegs.variableArea), option1(gRegs.option1), option2(gRegs.option2),
        option3(gRegs.option3), wordRegister(gRegs.wordRegister),
        currentLine(gRegs.currentLine), numberA(gRegs.numberA), numberB(gRegs.numberB),
        pending(gRegs.pending), pending2(gRegs.pending2), target(gRegs.target) {}

  void restore() const {
    gRegs.clauseArea = clauseArea;
    gRegs.targetArea = targetArea;
    gRegs.variableArea = variableArea;
    gRegs.option1 = option1;
    gRegs.option2 = option2;
    gRegs.option3 = option3;
    gRegs.wordRegister = wordRegister;
    gRegs.currentLine = currentLine;
    gRegs.numberA = numberA;
    gRegs.numberB = numberB;
    gRegs.pending = pending;
    gRegs.pending2 = pending2;
    gRegs.target = target;
  }
};

// One nested run of the dispatcher: what it saves of the statement around
// it, and how that statement's state is put back when the run returns or
// is abandoned by an error, RETRY or RETURN TO MASTER.
class NestedRun {
 public:
  NestedRun() : saved_(gDispatch), mark_(gCalls.depth) {
    ++gNestedRuns;
    gDispatch.continueFlag = 0;
    gDispatch.singleExpression = false;
  }
  ~NestedRun() { --gNestedRuns; }
  NestedRun(const NestedRun&) = delete;
  NestedRun& operator=(const NestedRun&) = delete;

  void run(int entry) {
    try {
      callRoutine(entry);
      dispatchStatements();
    } catch (const DispatcherUnwind&) {
      abandon();
      throw;
    }
    registers_.restore();
    gDispatch.continueFlag = saved_.continueFlag;
    gDispatch.singleExpression = saved_.singleExpression;
    gDispatch.resumeStart = saved_.resumeStart;
    gDispatch.resumeIp = saved_.resumeIp;
    gDispatch.statementStart = saved_.statementStart;
    gDispatch.statementEnd = saved_.statementEnd;
    gDispatch.ip = saved_.ip;
  }

 private:
  // The run's frames are dropped and execution goes on from its calling
  // statement (RETRY) or after it. A resume pair set by a block inside the
  // abandoned run named a statement of that run; the one in force when the
  // run started is the one that counts.
  void abandon() {
    if (gCalls.depth > mark_) {
      const CallFrame f = gCalls.frames[mark_];
      abandonFramesAbove(mark_);
      gDispatch.ip = gRetryRequested ? f.callingStatement : f.returnPoint;
      gDispatch.statementStart = f.callingStatement;
    }
    gDispatch.continueFlag = saved_.continueFlag;
    gDispatch.resumeStart = saved_.resumeStart;
    gDispatch.resumeIp =
        gRetryRequested && saved_.resumeStart ? saved_.resumeStart : saved_.resumeIp;
  }

  const SavedRegisters registers_;
  const DispatcherState saved_;
  const int mark_;
};

// Item 576: a user-defined function called from an expression. Its
// returned value stays on the stack as the function's result.
void callFunctionNested() {
  const int entry = entryFromStack();
  NestedRun run;
  run.run(entry);
}

const int16_t* argumentCountItem(const int16_t* pc) {
  requireWords(pc, 1);
  gPendingArgCount = pc[0];
  return pc + 1;
}

}  // namespace

void resetCallStack() {
  gCalls.depth = 0;
  gCalls.callCounter = 0;
}

void callRoutine(int entry) {
  if (gCalls.depth >= kCallFrames) raiseError(kErrCallsTooDeep);
  if (entry <= 0 || entry >= gDispatch.codeEnd - gDispatch.codeBase) raiseError(kErrMalformedCodeOrMissing);
  CallFrame& f = gCalls.frames[gCalls.depth];
  f.returnPoint = gDispatch.ip;
  f.callingStatement = gDispatch.statementStart;
  f.variableMark = variableMark();
  f.tag = kFrameTag;
  f.callCounter = static_cast<uint8_t>(++gCalls.callCounter);
  f.continueFlag = static_cast<uint8_t>(gDispatch.continueFlag);
  copyModuleName(f.moduleName, sizeof f.moduleName, gRegs.moduleName);
  gArgumentFloor[gCalls.depth] =
      gPendingArgCount >= 0 ? gStack.depth() - gPendingArgCount : -1;
  gPendingArgCount = -1;
  ++gCalls.depth;
  gDispatch.ip = gDispatch.codeBase + entry;
}

int returnFromRoutine(int option) {
  if (option == kReturnToMaster) {
    if (gCalls.depth > 0) {
      abandonFramesAbove(1);
      --gCalls.depth;
      popFrameInto(gCalls.frames[0]);
    }
    if (chainDepth() > 0) returnToMasterProgram();
    if (gNestedRuns > 0) {
      // The outermost call may lie below nested runs (a user function, an
      // event routine): they are abandoned on the way to the recovery
      // point, which then goes on here.
      gMasterReturn = {true, gDispatch.ip, gDispatch.statementStart};
      gDispatch.continueFlag = 1;
      throw DispatcherUnwind{};
    }
  } else if (gCalls.depth > 0) {
    --gCalls.depth;
    popFrameInto(gCalls.frames[gCalls.depth]);
  } else if (!returnFromSubProgram()) {
    gDispatch.continueFlag = 0;
  }
  return gDispatch.continueFlag == 1 ? kStatusNext : kStatusStop;
}

void renumberFrameVariableMarks(int (*renumber)(int mark)) {
  for (int i = 0; i < gCalls.depth; ++i)
    gCalls.frames[i].variableMark = renumber(gCalls.frames[i].variableMark);
}

// Event routines: whatever the routine leaves on the stack is dropped.
void runRoutineNested(int entry) {
  StackEntry* const top = gStack.top;
  NestedRun run;
  run.run(entry);
  gStack.top = top;
}

void recoverNestedRuns() {
  // Frames of nested runs were dropped on the way out; what remains is the
  // outermost level's.
  if (gMasterReturn.pending) {
    gDispatch.ip = gMasterReturn.ip;
    gDispatch.statementStart = gMasterReturn.statementStart;
    gDispatch.resumeStart = gDispatch.resumeIp = nullptr;
    gMasterReturn = {};
  }
  gRetryRequested = false;
  gPendingArgCount = -1;
}

void registerControlStatements() {
  setStatementHandler(kStmtReturn, opReturn);
  setStatementHandler(kStmtDoRoutine, opDo);
  setStatementHandler(kStmtParameter, opParameter);
  setStatementHandler(kStmtQuit, opQuit);
  setStatementHandler(kStmtQuit149, opQuit);
  setStatementHandler(kStmtErrorReturn, opErrorReturn);
  setStatementHandler(kStmtRetry, opRetry);
  setNestedFunctionCall(callFunctionNested);
  setArgumentCountItem(argumentCountItem);
}

}  // namespace quorix
