// The statement rule of the DDE client statements.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// DDE CONNECT application, topic; DDE EXECUTE command; DDE TERMINATE;
// DDE WATCH name [DO routine [FIRST]]; DDE UNWATCH.
void compileDde(Compilation& cx, Lexer& lexer);

}  // namespace quorix
