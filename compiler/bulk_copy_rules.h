// The statement rules that move many records between tables and text
// files: COPY TO, APPEND FROM, SORT and TOTAL.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

void compileCopyTo(Compilation& cx, Lexer& lexer);      // after COPY TO
void compileAppendFrom(Compilation& cx, Lexer& lexer);  // after APPEND FROM
void compileSort(Compilation& cx, Lexer& lexer);
void compileTotal(Compilation& cx, Lexer& lexer);

}  // namespace quorix
