// Operands that are text rather than expressions: file names and LIKE /
// EXCEPT skeletons. A name can be written as it is (up to the next blank),
// as a string literal, or as an expression in parentheses.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// Appends the items that push the operand as a Character value; `what`
// names it in messages ("a file name"). With `commaEnds` a name written
// as it is also ends at a comma (one of a list).
void compileTextOperand(Compilation& cx, Lexer& lexer, Code& out, const char* what,
                        bool commaEnds = false);
// The same for a file name, which may also be written with macros
// (`USE &name`, `COPY TO &dir.out`).
void compileFileOperand(Compilation& cx, Lexer& lexer, Code& out, const char* what,
                        bool commaEnds = false);

}  // namespace quorix
