// EDIT / CHANGE: the full-screen record editor from the record a scope
// starts at, on the listed fields or all of them.
#include "compiler/database_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {

namespace {

constexpr int kFieldsMax = 128;

}  // namespace

// EDIT [scope] [FIELDS list]: only where the scope starts counts, so FOR
// and WHILE, which choose records, are refused.
void compileEdit(Compilation& cx, Lexer& lexer) {
  ScopeClauses s;
  Code fields;
  int count = -1;
  for (;;) {
    if (compileScopeClause(cx, lexer, s)) continue;
    if (count < 0 && cx.clause(lexer, kClauseFields)) {
      count = 0;
      const size_t at = lexer.start();
      do {
        compileFieldReference(cx, lexer, fields);
        if (++count > kFieldsMax) cx.fail(at, "more than 128 fields in one list");
      } while (nextIsComma(cx, lexer));
      continue;
    }
    break;
  }
  if (s.hasFor || s.hasWhile) cx.fail(lexer.start(), "EDIT takes no FOR or WHILE condition");
  cx.expectEnd(lexer);
  Code code;
  code.append(fields);
  // Always, an empty one too: the register outlives a statement.
  code.op(kClVarList, count < 0 ? 0 : count);
  emitScope(cx, s, code);
  code.op(kStmtEdit);
  cx.emit(code);
}

}  // namespace quorix
