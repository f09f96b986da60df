// The statement dispatcher: statement framing, the item loop, the recovery
// point and single-expression mode.
#pragma once
#include <cstdint>

#include "core/instruction_set.h"

namespace quorix {

struct Runtime;

constexpr int16_t kEndWord = -2;     // ends a statement or a block
constexpr int16_t kProgramEnd = -1;  // [2, -1] ends the program

// Handler statuses.
constexpr int kStatusStop = -3;  // stop this dispatcher and return
constexpr int kStatusNext = -2;  // fetch the statement at the instruction pointer

struct DispatcherState {
  const int16_t* codeBase = nullptr;  // statement area start
  const int16_t* codeEnd = nullptr;   // one past the last word
  const int16_t* ip = nullptr;        // next statement
  const int16_t* statementStart = nullptr;
  const int16_t* statementEnd = nullptr;  // bound for operand reads
  bool singleExpression = false;
  const int16_t* resumeStart = nullptr;  // outer statement of a block run
  const int16_t* resumeIp = nullptr;
  int continueFlag = 1;
  int nestingDepth = 0;  // dispatcher runs active (outermost = 1)
  int blockDepth = 0;    // EvaluateBlock runs active
};

// Expression items 1..68 take the position of their first operand word and
// return the position after their operands.
using ItemHandler = const int16_t* (*)(Runtime& rt, const int16_t* operands);
// Statement opcodes 69..199 return a status (see above).
using StatementHandler = int (*)(Runtime& rt);

void setItemHandler(int code, ItemHandler handler);
void setStatementHandler(int opcode, StatementHandler handler);
// The handler installed for `opcode` (null outside 69..199).
StatementHandler statementHandler(int opcode);
// Whether a subsystem has installed the item's or the opcode's handler.
bool itemHandlerInstalled(int code);
bool statementHandlerInstalled(int opcode);
// The statement name an opcode shows in messages.
const char* statementName(int opcode);
// Raises the error for an opcode whose statement this runtime lacks.
[[noreturn]] void statementNotAvailable(int opcode);

// The outermost run, started by the run cycle: it holds the recovery point.
// Returns when the program ends or a handler answers kStatusStop.
void runDispatcher(Runtime& rt);
// The item loop. Nested runs (user functions, event routines) enter it
// directly, and EvaluateBlock enters it in single-expression mode.
void dispatchStatements(Runtime& rt);

// Raises error 44 for operand words missing from a statement or block.
[[noreturn]] void operandWordsMissing();
// requireWords(rt, pos, count), which every operand item asks, is inline in
// vm/runtime.h.
// Length in words of an inline string item's operand (bytes plus NUL padded
// to a word); raises error 44 when the NUL is missing.
int inlineStringWords(const Runtime& rt, const int16_t* pos);

// Sets the code area bounds for the current program image.
void attachProgramCode(Runtime& rt);

// A limit on the statements that may still start, for runs that must end
// whatever the program does (the fuzz targets); 0 is no limit, the
// default. When the last one starts, `spent` is called, and it must not
// return (it throws, say, after cleaning up).
void setStatementBudget(uint64_t statements, void (*spent)());

}  // namespace quorix
