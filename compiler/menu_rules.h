// The menu statements' rules (menu_rules.cpp), which the DEFINE,
// ACTIVATE, DEACTIVATE, RELEASE, SET and @ rules hand over to.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// After DEFINE MENU: a plain menu, or BAR name ATTACH names.
void compileDefineMenu(Compilation& cx, Lexer& lexer);
void compileActivateMenu(Compilation& cx, Lexer& lexer);    // after ACTIVATE MENU
void compileDeactivateMenu(Compilation& cx, Lexer& lexer);  // after DEACTIVATE MENU
void compileReleaseMenu(Compilation& cx, Lexer& lexer);     // after RELEASE MENU
// SET MENU m [, i] ON | OFF; false (nothing read) for the setting SET MENU
// ON | OFF.
bool compileSetMenuEntry(Compilation& cx, Lexer& lexer);
// MENU TO variable.
void compileMenuTo(Compilation& cx, Lexer& lexer);
// After "@ r, c PROMPT" (its STMT 71 in `code`).
void compileAtPrompt(Compilation& cx, Lexer& lexer, Code& code);

}  // namespace quorix
