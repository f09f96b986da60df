// Expressions in compiled mode, through the shared expression compiler:
// variables as symbol slots, strings and doubles in the constant pool,
// built-in functions checked against their argument counts, and calls of
// the file's own functions. Only how names, texts and numbers become items
// is the source compiler's; the grammar and the typed items are shared
// with text compiled at run time.
#pragma once
#include <string>

#include "compiler/code.h"
#include "compiler/compilation.h"
#include "language/expression_compiler.h"

namespace quorix {

struct ExpressionInfo {
  int state = kStateUnknown;   // the static class, as the shared compiler left it
  bool numberLiteral = false;  // the whole expression is one number literal
  double value = 0;            // its value
};

// Compiles one expression from the lexer's next token on and appends its
// items to `out`; the token after it is left unread. Throws StatementError
// on the first error.
ExpressionInfo compileExpression(Compilation& cx, Lexer& lexer, Code& out);

// One argument of DO ... WITH: a lone variable (or @variable) goes by
// reference, anything else by value.
void compileReferenceArgument(Compilation& cx, Lexer& lexer, Code& out);

// The items before a routine call whose `count` arguments are pushed:
// the kind for the lookup, the name, item 577 and the argument count
// (item 529). Item 576 or opcode 117 follows.
void emitRoutineLookup(Compilation& cx, Code& out, int kind, const std::string& name, int count);

// Rejects a call with more arguments than the routine's PARAMETERS take;
// warns about fewer (the run time would stop with an error).
void checkArgumentCount(Compilation& cx, const Routine& r, int count, size_t at);

}  // namespace quorix
