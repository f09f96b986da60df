// A store target whose name is made at run time: `&v`, `&v.suffix`,
// `prefix&v`. The text is put together from its pieces and turned into a
// variable name (item 571), which the store creates when no variable of
// that name is visible.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// True when the operand at the lexer's next position is such a target.
bool startsMacroTarget(Compilation& cx, Lexer& lexer);
// Appends the items that push the target's name; the next read is after
// it.
void compileMacroTarget(Compilation& cx, Lexer& lexer, Code& out);

}  // namespace quorix
