// The statement rules of files: ERASE / DELETE FILE, RENAME, COPY FILE and
// DIR.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

void compileErase(Compilation& cx, Lexer& lexer);  // also DELETE FILE, after FILE
void compileRename(Compilation& cx, Lexer& lexer);
void compileCopy(Compilation& cx, Lexer& lexer);  // COPY FILE
void compileDir(Compilation& cx, Lexer& lexer);

}  // namespace quorix
