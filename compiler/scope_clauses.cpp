/*
 * Compiles record scopes in two phases. compileScopeClause takes one clause per call and gathers
 * it in ScopeClauses, where the code of each expression waits in its own buffer. emitScope then
 * joins these in a fixed order, whatever order the source used, and rejects WHILE with a counted
 * scope.
 */
#include "compiler/scope_clauses.h"

#include "compiler/expression_compiler.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

struct ScopeWord {
  int clause;
  int scope;
  bool counted;
  const char* name;
};
constexpr ScopeWord kScopeWords[] = {
    {kClauseAll, kScopeAll, false, "ALL"},
    {kClauseNext, kScopeNext, true, "NEXT"},
    {kClauseRecord, kScopeRecord, true, "RECORD"},
    {kClauseRest, kScopeRest, false, "REST"},
};

void condition(Compilation& cx, Lexer& lexer, bool& seen, Code& out, const char* name) {
  const size_t at = lexer.start();
  if (seen) cx.fail(at, std::string(name) + " is given twice");
  seen = true;
  compileExpression(cx, lexer, out);
}

}  // namespace

bool compileScopeClause(Compilation& cx, Lexer& lexer, ScopeClauses& s) {
  for (const ScopeWord& w : kScopeWords) {
    if (!cx.clause(lexer, w.clause)) continue;
    // Scope codes must not be negative, as -1 marks none; a repeated word fails here too.
    if (s.scope >= 0) cx.fail(lexer.start(), std::string("a second scope: ") + w.name);
    s.scope = w.scope;
    s.scopeAt = lexer.start();
    if (w.counted) compileExpression(cx, lexer, s.count);
    return true;
  }
  if (cx.clause(lexer, kClauseFor)) {
    condition(cx, lexer, s.hasFor, s.forCondition, "FOR");
    return true;
  }
  if (cx.clause(lexer, kClauseWhile)) {
    s.whileAt = lexer.start();
    condition(cx, lexer, s.hasWhile, s.whileCondition, "WHILE");
    return true;
  }
  return false;
}

void emitScope(Compilation& cx, const ScopeClauses& s, Code& out) {
  int scope = s.scope;
  if (s.hasWhile) {
    // The walk tests WHILE from the current record on; it has no count.
    if (scope == kScopeNext || scope == kScopeRecord)
      cx.fail(s.whileAt, "WHILE cannot be combined with NEXT or RECORD");
    if (scope == kScopeAll) out.op(kStmtGoTop);
    // REST needs no case of its own: the while scope already runs on from the current record.
    scope = kScopeWhile;
  } else if (scope < 0) {
    scope = s.hasFor ? kScopeAll : kScopeCurrent;
  }
  // Only NEXT and RECORD fill the count, and WHILE has refused both, so no count reaches a while
  // scope.
  if (!s.count.empty()) {
    out.append(s.count);
    out.op(kClNumberA);
  }
  out.op(kClScopeWord, scope);
  if (s.hasFor) {
    out.op(kClPending);
    appendBlock(out, s.forCondition);
  }
  if (s.hasWhile) {
    out.op(kClPending2);
    appendBlock(out, s.whileCondition);
  }
}

void appendBlock(Code& out, const Code& items) {
  // The length counts the closing -2 as well: three words of items give a length of 4.
  out.op(kOpBlock, static_cast<int>(items.words.size() + 1));
  out.append(items);
  out.words.push_back(-2);
}

}  // namespace quorix
