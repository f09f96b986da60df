// The statement rules of full-screen entry: the GET clauses of @, READ.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// GET variable [PICTURE p] [RANGE lo, hi] [VALID c] [WHEN c] [MESSAGE m],
// after "GET" was read; `code` holds the statement so far (the position,
// unless `atCursor`).
void compileGetClauses(Compilation& cx, Lexer& lexer, Code& code, bool atCursor);
void compileRead(Compilation& cx, Lexer& lexer);

}  // namespace quorix
