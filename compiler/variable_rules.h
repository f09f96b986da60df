// The statement rules of memory variables, arrays and output: PUBLIC,
// PRIVATE, RELEASE, DECLARE / DIMENSION, INC, DEC, SAVE, RESTORE, LIST /
// DISPLAY MEMORY, array element assignment; @ ... SAY, TYPE, CLEAR, SET
// ALTERNATE and the output switches, EJECT, BEEP.
#pragma once
#include <string>

#include "compiler/compilation.h"
#include "compiler/statement_rules.h"

namespace quorix {

void compilePublic(Compilation& cx, Lexer& lexer);
void compilePrivate(Compilation& cx, Lexer& lexer);
void compileRelease(Compilation& cx, Lexer& lexer);
void compileDeclare(Compilation& cx, Lexer& lexer);  // also DIMENSION
void compileInc(Compilation& cx, Lexer& lexer);
void compileDec(Compilation& cx, Lexer& lexer);
void compileSave(Compilation& cx, Lexer& lexer);
void compileRestore(Compilation& cx, Lexer& lexer);
void compileList(Compilation& cx, Lexer& lexer);     // LIST MEMORY
void compileDisplay(Compilation& cx, Lexer& lexer);  // DISPLAY MEMORY

void compileAt(Compilation& cx, Lexer& lexer);  // @ row, col SAY
void compileType(Compilation& cx, Lexer& lexer);
void compileClear(Compilation& cx, Lexer& lexer);
void compileSet(Compilation& cx, Lexer& lexer);
void compileEject(Compilation& cx, Lexer& lexer);
void compileBeep(Compilation& cx, Lexer& lexer);

// True when the identifier just read starts an array element (a "[", or a
// "(" after the name of a declared array).
bool startsArrayElement(const Compilation& cx, const Lexer& lexer);
// name[subscripts] = value, or &name = value; nothing of the statement has
// been read.
void compileElementAssignment(Compilation& cx, Lexer& lexer);
// A target of STORE, INC or DEC: a variable name, or an array element
// with its subscripts (pushed before the slot reference).
void compileVariableTarget(Compilation& cx, Lexer& lexer, Code& out);

// Statements whose first word is no keyword of the command table
// (DIMENSION); null for other words.
StatementRule wordStatementRule(const std::string& word);

}  // namespace quorix
