// The statement rules of tables and work areas: USE, SELECT, GO / GOTO,
// SKIP, COMMIT / FLUSH, CLOSE DATABASES, SET FILTER, SET RELATION, LIST /
// DISPLAY STRUCTURE, APPEND BLANK, REPLACE, DELETE and RECALL.
#pragma once
#include <string>

#include "compiler/compilation.h"
#include "compiler/statement_rules.h"

namespace quorix {

void compileUse(Compilation& cx, Lexer& lexer);
void compileSelect(Compilation& cx, Lexer& lexer);
void compileGo(Compilation& cx, Lexer& lexer);  // also GOTO
void compileSkip(Compilation& cx, Lexer& lexer);
void compileCommit(Compilation& cx, Lexer& lexer);  // also FLUSH
void compileClose(Compilation& cx, Lexer& lexer);
// After SET: FILTER and RELATION; false, with nothing read, for another word.
bool compileDatabaseSet(Compilation& cx, Lexer& lexer);
// After LIST or DISPLAY: STRUCTURE; false, with nothing read, otherwise.
bool compileListStructure(Compilation& cx, Lexer& lexer, bool display);

// The index statements.
void compileIndexOn(Compilation& cx, Lexer& lexer);
bool compileIndexSet(Compilation& cx, Lexer& lexer);  // SET INDEX / SET ORDER
bool compileCloseIndex(Compilation& cx, Lexer& lexer);
void compileUseIndexes(Compilation& cx, Lexer& lexer, Code& out);
void compileReindex(Compilation& cx, Lexer& lexer);
void compileSeek(Compilation& cx, Lexer& lexer);
void compileFind(Compilation& cx, Lexer& lexer);

void compileAppend(Compilation& cx, Lexer& lexer);
void compileEdit(Compilation& cx, Lexer& lexer);  // also CHANGE
void compileReplace(Compilation& cx, Lexer& lexer);
void compileDelete(Compilation& cx, Lexer& lexer);
void compileRecall(Compilation& cx, Lexer& lexer);

// The statements that read many records (bulk_statements.cpp).
void compileCount(Compilation& cx, Lexer& lexer);
void compileSum(Compilation& cx, Lexer& lexer);
void compileAverage(Compilation& cx, Lexer& lexer);
void compileCalculate(Compilation& cx, Lexer& lexer);
void compileStd(Compilation& cx, Lexer& lexer);
void compileLocate(Compilation& cx, Lexer& lexer);
void compileContinue(Compilation& cx, Lexer& lexer);
// After LIST or DISPLAY, when neither STRUCTURE nor MEMORY follows.
void compileListRecords(Compilation& cx, Lexer& lexer, bool display);
void compileJoin(Compilation& cx, Lexer& lexer);
void compileUpdate(Compilation& cx, Lexer& lexer);
// CALCULATE and STD, which are no keywords: their rule, or null.
StatementRule bulkWordStatementRule(const std::string& word);

}  // namespace quorix
