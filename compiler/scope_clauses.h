// The record scope of database statements: ALL, NEXT n, RECORD n, REST,
// FOR condition and WHILE condition, in any order, each at most once.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

struct ScopeClauses {
  int scope = -1;  // the scope word of ALL, NEXT, RECORD or REST; -1 none
  size_t scopeAt = 0;
  Code count;  // NEXT and RECORD: the count, pushed
  bool hasFor = false;
  Code forCondition;
  bool hasWhile = false;
  size_t whileAt = 0;
  Code whileCondition;
};

// Reads one scope, FOR or WHILE clause; false, with nothing read, when the
// next token starts none of them.
bool compileScopeClause(Compilation& cx, Lexer& lexer, ScopeClauses& s);

// Emits the scope's items for a statement whose default is the current
// record: the count into register A, the scope word, FOR as the pending
// expression and WHILE as the second one. FOR alone means ALL and WHILE
// alone REST; ALL WHILE goes to the top first.
void emitScope(Compilation& cx, const ScopeClauses& s, Code& out);

// [10][n][items][-2]: the items as an expression block.
void appendBlock(Code& out, const Code& items);

}  // namespace quorix
