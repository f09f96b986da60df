// The statement rules of the key buffer (KEYBOARD and CLEAR TYPEAHEAD) and
// of the keyboard input statements (ACCEPT, INPUT, WAIT).
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// KEYBOARD text: the text's characters are typed, ahead of keys typed later.
void compileKeyboard(Compilation& cx, Lexer& lexer);
// After CLEAR: TYPEAHEAD (or its first four letters or more); false, with
// nothing read, for another word.
bool compileClearTypeahead(Compilation& cx, Lexer& lexer);

// ACCEPT [prompt] [TO variable]: a line of text.
void compileAccept(Compilation& cx, Lexer& lexer);
// INPUT [prompt] [TO variable]: a line, stored as the value it looks like.
void compileInput(Compilation& cx, Lexer& lexer);
// WAIT [prompt] [TO variable]: one key.
void compileWait(Compilation& cx, Lexer& lexer);

}  // namespace quorix
