// Call frames of routines and the nested runs of event routines and
// user-defined functions.
#pragma once
#include <cstdint>
#include <string>

#include "core/error_numbers.h"

namespace quorix {

struct CompactionMap;
struct Runtime;

constexpr int kCallFrames = 24;

struct CallFrame {
  const int16_t* returnPoint;       // instruction pointer at the call
  const int16_t* callingStatement;  // for RETRY
  int variableMark;
  int16_t tag;  // 117
  uint8_t callCounter;
  uint8_t continueFlag;
  char moduleName[121];
};

// Where a RETURN TO MASTER from inside a nested run goes on: the nested
// runs are unwound first, and the recovery point puts the position here.
struct MasterReturn {
  bool pending = false;
  const int16_t* ip = nullptr;
  const int16_t* statementStart = nullptr;
};

// Where the error box's Retry or Ignore (or RETRY, or the error-routine
// return) goes on after leaving a routine: the frame's return point, or its
// calling statement for Retry. The blocks an error is unwound through put
// back the failed statement's position, so the recovery point puts this one
// in force, unless a nested run that the left routine belonged to was
// abandoned and set its own.
struct ErrorReturn {
  bool pending = false;
  int depth = 0;  // call depth after the frame was popped
  const int16_t* ip = nullptr;
  const int16_t* statementStart = nullptr;
};

struct CallStack {
  CallFrame frames[kCallFrames];
  int depth = 0;
  int callCounter = 0;
  // Argument count announced by item 529 for the next call; -1 when the
  // program does not say (files from other compilers).
  int pendingArgCount = -1;
  // Where each frame's arguments start on the stack, or -1 when unknown.
  int argumentFloor[kCallFrames] = {};
  // Set by RETRY so that an abandoned nested run resumes at the calling
  // statement rather than after it.
  bool retryRequested = false;
  // Nested runs active on the machine stack.
  int nestedRuns = 0;
  MasterReturn masterReturn;
  ErrorReturn errorReturn;
};

// Reset at every program load.
void resetCallStack(CallStack& calls);
// Pushes a frame and jumps to the entry point (word index). Error 14 when
// the stack is full.
void callRoutine(Runtime& rt, int entry);
// RETURN (opcode 78) with the given option word; returns -2 or -3.
int returnFromRoutine(Runtime& rt, int option);

// Runs a routine to its RETURN inside the current handler (event routines).
void runRoutineNested(Runtime& rt, int entry);

// Item 576: a user-defined function called from an expression; its value
// stays on the stack.
void callFunctionNested(Runtime& rt);
// Item 529 [n]: this compiler's announcement of the argument count of the
// next call, so that PARAMETERS can tell when it would take the caller's
// operands. Files that lack it behave as before.
const int16_t* argumentCountItem(Runtime& rt, const int16_t* pc);

// The variable table was compacted as `map` says: each active frame's
// variable mark is renumbered.
void renumberFrameVariableMarks(CallStack& calls, const CompactionMap& map);

// Registers the statement handlers of control flow (DO, RETURN, RETRY, QUIT,
// the error-routine return).
void registerControlStatements();

// RETRY (opcode 174) and the error routine's return (opcode 166); the error
// box's Retry and Ignore do the same. Each unwinds.
[[noreturn]] void retryAction(Runtime& rt);
[[noreturn]] void ignoreAction(Runtime& rt);

}  // namespace quorix
