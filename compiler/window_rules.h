// The console window statements' rules (window_statement_rules.cpp) that
// other rules hand over to.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// Takes a word that is no keyword of the clause table (DOUBLE, LINE,
// PIXELS) when it comes next.
bool takeWord(Compilation& cx, Lexer& lexer, const char* expected);
// After "@ r, c" when no SAY follows: the clears, boxes and cell lines.
void compileAtScreenForm(Compilation& cx, Lexer& lexer, Code& code);
void compileSetFont(Compilation& cx, Lexer& lexer);
void compileReleaseWindow(Compilation& cx, Lexer& lexer);
void compileDefine(Compilation& cx, Lexer& lexer);
void compileActivate(Compilation& cx, Lexer& lexer);
void compileDeactivate(Compilation& cx, Lexer& lexer);
void compileMove(Compilation& cx, Lexer& lexer);
void compileDraw(Compilation& cx, Lexer& lexer);
// After "@ r, c PUSHBUTTON" (its STMT 71 in `code`).
void compileAtPushButton(Compilation& cx, Lexer& lexer, Code& code);
// After SET PUSHBUTTON and RELEASE PUSHBUTTON.
void compileSetPushButton(Compilation& cx, Lexer& lexer);
void compileReleasePushButton(Compilation& cx, Lexer& lexer);
// BROWSE (browse_statement.cpp).
void compileBrowse(Compilation& cx, Lexer& lexer);

}  // namespace quorix
