// Routine calls, RETURN, the nested runs of event routines and user-defined
// functions, RETRY, the error-routine return and QUIT.
#include "interp/call_stack.h"

#include <cstdio>
#include <cstring>

#include "host/errors.h"
#include "host/termination.h"
#include "host/unwind.h"
#include "interp/clause_items.h"
#include "interp/dispatcher.h"
#include "interp/evaluation_stack.h"
#include "interp/event_routines.h"
#include "interp/loader.h"
#include "interp/statement_hooks.h"
#include "interp/statement_registers.h"
#include "interp/variables.h"

namespace quorix {

CallStack gCalls;
EventRoutines gEvents;

namespace {

constexpr int16_t kFrameTag = 117;
constexpr int kReturnToMaster = 16;
constexpr int kErrorMalformed = 44;
constexpr int kErrorMissingOperand = 72;
constexpr int kErrorNotSlot = 110;
constexpr int kErrorParameterType = 76;

// Argument count announced by item 529 for the next call; -1 when the
// program does not say (files from other compilers).
int gPendingArgCount = -1;
// Where each frame's arguments start on the stack, or -1 when unknown.
int gArgumentFloor[kCallFrames];
// Set by RETRY so that an abandoned nested run resumes at the calling
// statement rather than after it.
bool gRetryRequested = false;

int entryFromStack() {
  StackEntry e = popEntry();
  if (e.type != kTypeInteger) raiseError(kErrorMalformed);
  return e.integer;
}

void popFrameInto(const CallFrame& f) {
  gDispatch.ip = f.returnPoint;
  gDispatch.statementStart = f.callingStatement;
  gDispatch.continueFlag = f.continueFlag;
  --gCalls.callCounter;
  releaseVariablesAbove(f.variableMark);
  std::snprintf(gRegs.moduleName, sizeof gRegs.moduleName, "%s", f.moduleName);
}

// Drops frames above `depth` that an error cut short, without running them.
void abandonFramesAbove(int depth) {
  while (gCalls.depth > depth) {
    --gCalls.depth;
    const CallFrame& f = gCalls.frames[gCalls.depth];
    --gCalls.callCounter;
    releaseVariablesAbove(f.variableMark);
    std::snprintf(gRegs.moduleName, sizeof gRegs.moduleName, "%s", f.moduleName);
  }
}

// Restores the dispatcher after an error unwound through a nested run whose
// frame sits at index `mark`.
void recoverFromNestedRun(int mark, int savedContinue) {
  if (gCalls.depth > mark) {
    const CallFrame f = gCalls.frames[mark];
    abandonFramesAbove(mark);
    gDispatch.ip = gRetryRequested ? f.callingStatement : f.returnPoint;
    gDispatch.statementStart = f.callingStatement;
  }
  gDispatch.continueFlag = savedContinue;
}

int opDo() {
  gDispatch.continueFlag = 1;
  callRoutine(entryFromStack());
  return kStatusNext;
}

int opReturn() { return returnFromRoutine(gRegs.option1); }

int opQuit() { terminateRun(" ", kExitNormal); }

// Opcode 174.
[[noreturn]] void retryAction() {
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
[[noreturn]] void ignoreAction() {
  if (gCalls.depth > 0) returnFromRoutine(0);
  gDispatch.continueFlag = 1;
  throw DispatcherUnwind{};
}

int opRetry() { retryAction(); }
int opErrorReturn() { ignoreAction(); }

// Opcode 123: one parameter, the last one first.
int opParameter() {
  StackEntry slot = popEntry();
  if (slot.type != kTypeSlotRef) raiseError(kErrorNotSlot);
  int floor = gCalls.depth > 0 ? gArgumentFloor[gCalls.depth - 1] : -1;
  if (floor >= 0 && gStack.depth() <= floor)
    raiseErrorWithText("the routine declares more parameters than the call passes",
                       kErrorMissingOperand);
  StackEntry value = popEntry();
  switch (value.type) {
    case kTypeInteger: case kTypeLogical: case kTypeDate: case kTypeNumeric:
    case kTypeCharacter: case kTypeMemo: case kTypePointer:
      break;
    default:
      raiseErrorWithVariable(nullptr, nullptr, 20, kErrorParameterType);
  }
  VariableRecord* v = createVariableForSlot(slot.integer);
  if (!v) raiseError(101);
  if (value.type == kTypePointer) {
    v->type = kTypePointer;
    v->data = value.var;
  } else {
    assignValue(v, value, value.type == kTypeNumeric ? 2 : 0);
  }
  v->flags &= static_cast<uint8_t>(~kFlagPublic);
  return 0;
}

// The statement registers that a function's own statements overwrite and
// that the calling statement may already have set.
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

// Item 576: a user-defined function called from an expression.
void callFunctionNested() {
  int entry = entryFromStack();
  const SavedRegisters registers;
  const bool savedSingle = gDispatch.singleExpression;
  const int16_t* savedResumeStart = gDispatch.resumeStart;
  const int16_t* savedResumeIp = gDispatch.resumeIp;
  const int16_t* savedStart = gDispatch.statementStart;
  const int16_t* savedEnd = gDispatch.statementEnd;
  const int16_t* savedIp = gDispatch.ip;
  const int savedContinue = gDispatch.continueFlag;
  const int mark = gCalls.depth;
  gDispatch.continueFlag = 0;
  gDispatch.singleExpression = false;
  try {
    callRoutine(entry);
    dispatchStatements();
  } catch (const DispatcherUnwind&) {
    recoverFromNestedRun(mark, savedContinue);
    throw;
  }
  registers.restore();
  gDispatch.continueFlag = savedContinue;
  gDispatch.singleExpression = savedSingle;
  gDispatch.resumeStart = savedResumeStart;
  gDispatch.resumeIp = savedResumeIp;
  gDispatch.statementStart = savedStart;
  gDispatch.statementEnd = savedEnd;
  gDispatch.ip = savedIp;
}

// The error routine's first step: run the ON ERROR routine when one is set.
void errorHook(int) {
  int entry = gEvents.entries[kEventOnError];
  if (!entry || gDispatch.continueFlag != 1) return;
  // The routine handles this error: its description must not stick to the
  // next one.
  takeErrorDescription();
  runRoutineNested(entry);
  gDispatch.continueFlag = 1;
  throw DispatcherUnwind{};
}

// Opcode 165 variants 0..11: set or clear an event routine.
int opOn() {
  int variant = gRegs.option1;
  if (variant < 0 || variant > kEventEntries) raiseError(120);
  int entry = 0;
  if (gRegs.option2 != 0) entry = entryFromStack();
  if (variant < kEventEntries) gEvents.entries[variant] = static_cast<uint16_t>(entry);
  else gEvents.spare = static_cast<uint16_t>(entry);
  return 0;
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
  if (gCalls.depth >= kCallFrames) raiseError(kErrorCallDepth);
  if (entry <= 0 || entry >= gDispatch.codeEnd - gDispatch.codeBase) raiseError(kErrorMalformed);
  CallFrame& f = gCalls.frames[gCalls.depth];
  f.returnPoint = gDispatch.ip;
  f.callingStatement = gDispatch.statementStart;
  f.variableMark = variableMark();
  f.tag = kFrameTag;
  f.callCounter = static_cast<uint8_t>(++gCalls.callCounter);
  f.continueFlag = static_cast<uint8_t>(gDispatch.continueFlag);
  std::snprintf(f.moduleName, sizeof f.moduleName, "%s", gRegs.moduleName);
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

void runRoutineNested(int entry) {
  const int savedContinue = gDispatch.continueFlag;
  const int mark = gCalls.depth;
  const int16_t* savedIp = gDispatch.ip;
  const int16_t* savedStart = gDispatch.statementStart;
  const int16_t* savedEnd = gDispatch.statementEnd;
  const bool savedSingle = gDispatch.singleExpression;
  StackEntry* savedTop = gStack.top;
  gDispatch.continueFlag = 0;
  gDispatch.singleExpression = false;
  try {
    callRoutine(entry);
    dispatchStatements();
  } catch (const DispatcherUnwind&) {
    recoverFromNestedRun(mark, savedContinue);
    throw;
  }
  gDispatch.continueFlag = savedContinue;
  gStack.top = savedTop;
  gDispatch.ip = savedIp;
  gDispatch.statementStart = savedStart;
  gDispatch.statementEnd = savedEnd;
  gDispatch.singleExpression = savedSingle;
}

bool runKeyRoutine(int key) {
  if (gDispatch.continueFlag == 0) return false;
  int entry = 0;
  if (key == 27 && gEvents.entries[kEventOnEscape]) entry = gEvents.entries[kEventOnEscape];
  else if (key >= 550 && key <= 559) entry = gEvents.entries[key - 550];
  if (!entry) return false;
  runRoutineNested(entry);
  return true;
}

void recoverNestedRuns() {
  // Frames of nested runs were dropped on the way out (recoverFromNestedRun);
  // what remains is the outermost level's.
  gRetryRequested = false;
  gPendingArgCount = -1;
}

void registerControlStatements() {
  setStatementHandler(78, opReturn);
  setStatementHandler(117, opDo);
  setStatementHandler(123, opParameter);
  setStatementHandler(137, opQuit);
  setStatementHandler(149, opQuit);
  setStatementHandler(165, opOn);
  setStatementHandler(166, opErrorReturn);
  setStatementHandler(174, opRetry);
  setNestedFunctionCall(callFunctionNested);
  setArgumentCountItem(argumentCountItem);
  setErrorHook(errorHook);
  setErrorChoiceActions(retryAction, ignoreAction);
}

}  // namespace quorix
