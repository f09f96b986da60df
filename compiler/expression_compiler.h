// Expressions in compiled mode: variables as symbol slots, strings and
// doubles in the constant pool, built-in functions checked against their
// argument counts, and calls of the file's own functions.
//
// The grammar, the static type state and the choice of typed items follow
// the run-time expression compiler, so both give the same code shape for
// the same text.
#pragma once
#include <string>

#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// Static classes of the type state.
constexpr int kStateUnknown = -1;
constexpr int kStateCharacter = 0;
constexpr int kStateNumeric = 1;
constexpr int kStateLogical = 2;
constexpr int kStateDate = 10;

struct ExpressionInfo {
  int state = kStateUnknown;
  bool numberLiteral = false;  // the whole expression is one number literal
  double value = 0;            // its value
};

// Compiles one expression from the lexer's next token on and appends its
// items to `out`. The token after the expression is left unread. Throws
// StatementError on the first error.
ExpressionInfo compileExpression(Compilation& cx, Lexer& lexer, Code& out);

// One argument of DO ... WITH or of a routine call: a lone variable (or
// @variable) goes by reference, anything else by value.
void compileArgument(Compilation& cx, Lexer& lexer, Code& out, bool plainByReference);

// The items that call routine `r` with `count` arguments already pushed:
// as a user function (item 576), whose result stays on the stack, or as
// DO (opcode 117 follows, emitted by the caller).
void emitRoutineLookup(Compilation& cx, Code& out, int kind, const std::string& name,
                       int count);

// Rejects a call with more arguments than the routine's PARAMETERS take;
// warns about fewer (the run time would stop with an error).
void checkArgumentCount(Compilation& cx, const Routine& r, int count, size_t at);

}  // namespace quorix
