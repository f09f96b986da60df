// Call frames of routines and the nested runs of event routines and
// user-defined functions.
#pragma once
#include <cstdint>
#include <string>

#include "core/error_numbers.h"

namespace quorix {

constexpr int kCallFrames = 24;

struct CallFrame {
  const int16_t* returnPoint;       // instruction pointer at the call
  const int16_t* callingStatement;  // for RETRY
  int variableMark;
  int16_t tag;                      // 117
  uint8_t callCounter;
  uint8_t continueFlag;
  char moduleName[121];
};

struct CallStack {
  CallFrame frames[kCallFrames];
  int depth = 0;
  int callCounter = 0;
};

extern CallStack gCalls;

// Reset at every program load.
void resetCallStack();
// Pushes a frame and jumps to the entry point (word index). Error 14 when
// the stack is full.
void callRoutine(int entry);
// RETURN (opcode 78) with the given option word; returns -2 or -3.
int returnFromRoutine(int option);

// Runs a routine to its RETURN inside the current handler (event routines).
void runRoutineNested(int entry);

// The variable table was compacted: each active frame's variable mark
// becomes renumber(mark).
void renumberFrameVariableMarks(int (*renumber)(int mark));

// Registers the statement handlers of control flow (DO, RETURN, RETRY, QUIT,
// the error-routine return) and the nested-call hooks.
void registerControlStatements();

// RETRY (opcode 174) and the error routine's return (opcode 166); the error
// box's Retry and Ignore do the same. Each unwinds.
[[noreturn]] void retryAction();
[[noreturn]] void ignoreAction();

}  // namespace quorix
