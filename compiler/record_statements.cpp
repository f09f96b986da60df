// APPEND BLANK, REPLACE, DELETE and RECALL: the statements that change
// records of the current table.
#include <vector>

#include "compiler/bulk_copy_rules.h"
#include "compiler/database_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/file_rules.h"
#include "compiler/macro_targets.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/work_area_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr size_t kListMax = 128;

// The field of a REPLACE pair: NAME or ALIAS->NAME as a slot reference,
// or a name made when the statement runs (`&fld`).
void replacedField(Compilation& cx, Lexer& lexer, Code& out) {
  if (startsMacroTarget(cx, lexer)) return compileMacroTarget(cx, lexer, out);
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected a field name before " + cx.describe(lexer));
  const int slot = cx.program.variableSlot(lexer.text());
  if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a field name");
  if (lexer.following() == '[' || lexer.following() == '(')
    cx.fail(lexer.start(), "REPLACE stores into fields, not into array elements");
  out.op(kOpSlotRef, slot);
}

void readScope(Compilation& cx, Lexer& lexer, ScopeClauses& s) {
  while (compileScopeClause(cx, lexer, s)) {
  }
}

// DELETE and RECALL [scope] [FOR condition] [WHILE condition].
void deleteOrRecall(Compilation& cx, Lexer& lexer, bool recall) {
  ScopeClauses s;
  readScope(cx, lexer, s);
  cx.expectEnd(lexer);
  Code code;
  emitScope(cx, s, code);
  if (recall) code.op(kOpOption1, kOptionRecall);
  code.op(kStmtDeleteRecall);
  cx.emit(code);
}

}  // namespace

// APPEND BLANK [IN area]: a new blank record, written at the next move.
// APPEND alone: the new record is edited on the full screen.
void compileAppend(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseFrom)) return compileAppendFrom(cx, lexer);
  Code code;
  if (!cx.clause(lexer, kClauseBlank)) {
    cx.expectEnd(lexer);
    code.op(kOpOption2, 1);
    code.op(kStmtAppend);
    cx.emit(code);
    return;
  }
  const int area = compileInClause(cx, lexer);
  cx.expectEnd(lexer);
  if (area >= 0) code.op(kClArea, area);
  code.op(kStmtAppend);
  cx.emit(code);
}

// REPLACE [scope] field WITH value [, field WITH value ...] [scope] [FOR]
// [WHILE]. The pairs are pushed last first, so that the handler stores
// them in the order of the statement.
void compileReplace(Compilation& cx, Lexer& lexer) {
  ScopeClauses s;
  readScope(cx, lexer, s);
  struct Pair {
    Code field;
    Code value;
  };
  std::vector<Pair> pairs;
  const size_t at = lexer.resume();
  for (;;) {
    Pair p;
    replacedField(cx, lexer, p.field);
    if (!cx.clause(lexer, kClauseWith)) {
      cx.next(lexer, kContextClause);
      cx.fail(lexer.start(), "expected WITH after the field name before " + cx.describe(lexer));
    }
    compileExpression(cx, lexer, p.value);
    pairs.push_back(std::move(p));
    if (pairs.size() > kListMax) cx.fail(at, "more than 128 fields in one REPLACE");
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  readScope(cx, lexer, s);
  cx.expectEnd(lexer);
  Code code;
  for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) {
    code.append(p->field);
    appendBlock(code, p->value);
  }
  code.op(kClVarExprList, static_cast<int>(pairs.size()));
  emitScope(cx, s, code);
  code.op(kStmtReplace);
  cx.emit(code);
}

void compileDelete(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseFile)) return compileErase(cx, lexer);
  deleteOrRecall(cx, lexer, false);
}

void compileRecall(Compilation& cx, Lexer& lexer) { deleteOrRecall(cx, lexer, true); }

}  // namespace quorix
