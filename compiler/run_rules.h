// The statement rules that start other programs: RUN and WRUN.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// RUN command-line: the command line as written, or a Character expression
// (a string, or in parentheses).
void compileRun(Compilation& cx, Lexer& lexer);
// WRUN program [arguments]: the program as file names are written; the
// arguments as written, or a Character expression in parentheses.
void compileWrun(Compilation& cx, Lexer& lexer);

}  // namespace quorix
