// The statement rules: one function per statement keyword, each reading
// the rest of the statement and emitting its code. A rule throws
// StatementError at its first error.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

using StatementRule = void (*)(Compilation& cx, Lexer& lexer);

// The rule of a command keyword code (keyword_codes.h), or null.
StatementRule statementRule(int commandCode);

// Compiles one statement. The first token has not been read.
void compileStatement(Compilation& cx, Lexer& lexer);
// Compiles one logical line as the current statement and reports its
// error, if any.
void compileLine(Compilation& cx, const LogicalLine& line);

// Control flow (control_statements.cpp).
void compileIf(Compilation& cx, Lexer& lexer);
void compileElse(Compilation& cx, Lexer& lexer);
void compileEndif(Compilation& cx, Lexer& lexer);
void compileDo(Compilation& cx, Lexer& lexer);  // DO WHILE, DO CASE, DO routine
void compileEnddo(Compilation& cx, Lexer& lexer);
void compileLoop(Compilation& cx, Lexer& lexer);
void compileExit(Compilation& cx, Lexer& lexer);
void compileCase(Compilation& cx, Lexer& lexer);
void compileOtherwise(Compilation& cx, Lexer& lexer);
void compileEndcase(Compilation& cx, Lexer& lexer);
void compileFor(Compilation& cx, Lexer& lexer);
void compileNext(Compilation& cx, Lexer& lexer);
// Reports every block still open (at a routine's end or the file's end).
void closeOpenBlocks(Compilation& cx);

// Routines and calls (routine_statements.cpp).
void compileProcedure(Compilation& cx, Lexer& lexer);
void compileFunction(Compilation& cx, Lexer& lexer);
void compileParameters(Compilation& cx, Lexer& lexer);
void compileReturn(Compilation& cx, Lexer& lexer);
void compileDoRoutine(Compilation& cx, Lexer& lexer);  // after DO
void compileOn(Compilation& cx, Lexer& lexer);
// The routine named after `after` in statement `what` (ON KEY ... DO name,
// SET FORMAT TO name): it must be a routine of this file without
// parameters, and the statement ends after it. Appends the items that look
// its entry point up.
void compileEventRoutine(Compilation& cx, Lexer& lexer, Code& code, const char* what,
                         const char* after);
void compileRetry(Compilation& cx, Lexer& lexer);
void compileQuit(Compilation& cx, Lexer& lexer);
// Starts the main code or a routine: its entry and module name.
void beginModule(Compilation& cx, const std::string& name);
// The implicit RETURN that ends the main code and every routine.
void endModule(Compilation& cx);

// Values (value_statements.cpp).
void compileDisplayLine(Compilation& cx, Lexer& lexer);  // ?
void compileDisplaySame(Compilation& cx, Lexer& lexer);  // ??
void compileStore(Compilation& cx, Lexer& lexer);
// name = expression; the name has been read.
void compileAssignment(Compilation& cx, Lexer& lexer);
// A function call standing alone: its value is discarded.
void compileCallStatement(Compilation& cx, Lexer& lexer);

}  // namespace quorix
