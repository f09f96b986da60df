// The statement rules of the key buffer: KEYBOARD and CLEAR TYPEAHEAD.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// KEYBOARD text: the text's characters are typed, ahead of keys typed later.
void compileKeyboard(Compilation& cx, Lexer& lexer);
// After CLEAR: TYPEAHEAD (or its first four letters or more); false, with
// nothing read, for another word.
bool compileClearTypeahead(Compilation& cx, Lexer& lexer);

}  // namespace quorix
