// The statement rules of directories: SET PATH TO, SET DEFAULT TO (and SET
// DIRECTORY TO), CD and CHDIR.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// After SET: PATH, DEFAULT or DIRECTORY; false, with nothing read, for
// another word.
bool compileDirectorySet(Compilation& cx, Lexer& lexer);
// CD directory, CHDIR directory.
void compileChangeDirectory(Compilation& cx, Lexer& lexer);

}  // namespace quorix
