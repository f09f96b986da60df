// The statements that read many records: COUNT, SUM, AVERAGE, CALCULATE,
// STD, LOCATE, CONTINUE, LIST / DISPLAY of records, JOIN and UPDATE.
#include <cctype>
#include <string>
#include <vector>

#include "compiler/database_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/work_area_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr int kListMax = 128;
constexpr int kStatisticsMax = 8;

std::string upperText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void readScope(Compilation& cx, Lexer& lexer, ScopeClauses& s) {
  while (compileScopeClause(cx, lexer, s)) {
  }
}

// These statements walk the whole table unless told otherwise.
void emitScopeAll(Compilation& cx, ScopeClauses s, Code& out) {
  if (s.scope < 0 && !s.hasWhile) s.scope = kScopeAll;
  emitScope(cx, s, out);
}

// The scope clauses after the statement's own, its end, the scope and the
// opcode.
void finishWalk(Compilation& cx, Lexer& lexer, ScopeClauses& s, Code& code, int opcode) {
  readScope(cx, lexer, s);
  cx.expectEnd(lexer);
  emitScopeAll(cx, s, code);
  code.op(opcode);
  cx.emit(code);
}

// expression [, expression ...] as pushed blocks; returns their number.
int expressionBlocks(Compilation& cx, Lexer& lexer, Code& out, int most, const char* what) {
  int count = 0;
  do {
    const size_t at = lexer.resume();
    Code value;
    compileExpression(cx, lexer, value);
    if (++count > most)
      cx.fail(at, "more than " + std::to_string(most) + " expressions in one " + what);
    appendBlock(out, value);
  } while (nextIsComma(cx, lexer));
  return count;
}

// variable [, variable ...] pushed as references; returns their number.
int variableTargets(Compilation& cx, Lexer& lexer, Code& out) {
  int count = 0;
  do {
    compileVariableTarget(cx, lexer, out);
    ++count;
  } while (nextIsComma(cx, lexer));
  return count;
}

// The statistics: expressions [scope] TO variables [scope]; `perValue`
// variables per expression.
void statistics(Compilation& cx, Lexer& lexer, int opcode, int perValue, const char* name) {
  ScopeClauses s;
  readScope(cx, lexer, s);
  Code code;
  const size_t at = lexer.resume();
  const int count = expressionBlocks(cx, lexer, code, kStatisticsMax, name);
  code.op(kClExprList, count);
  readScope(cx, lexer, s);
  expectClause(cx, lexer, kClauseTo, "TO", name);
  const int targets = variableTargets(cx, lexer, code);
  if (targets != count * perValue)
    cx.fail(at, std::string(name) + " stores " + std::to_string(count * perValue) +
                    " values here, and TO names " + std::to_string(targets) + " variables");
  code.op(kClVarList, targets);
  finishWalk(cx, lexer, s, code, opcode);
}

}  // namespace

// COUNT [scope] [TO variable].
void compileCount(Compilation& cx, Lexer& lexer) {
  ScopeClauses s;
  readScope(cx, lexer, s);
  Code code;
  int targets = 0;
  if (cx.clause(lexer, kClauseTo)) {
    compileVariableTarget(cx, lexer, code);
    targets = 1;
  }
  // The list item makes the variable when it does not exist yet.
  code.op(kClVarList, targets);
  finishWalk(cx, lexer, s, code, kStmtCount);
}

void compileSum(Compilation& cx, Lexer& lexer) { statistics(cx, lexer, kStmtSum, 1, "SUM"); }
void compileAverage(Compilation& cx, Lexer& lexer) {
  statistics(cx, lexer, kStmtAverage, 1, "AVERAGE");
}
// Sum, average, maximum, minimum and standard deviation of each value.
void compileCalculate(Compilation& cx, Lexer& lexer) {
  statistics(cx, lexer, kStmtCalculate, 5, "CALCULATE");
}
void compileStd(Compilation& cx, Lexer& lexer) { statistics(cx, lexer, kStmtStd, 1, "STD"); }

// LOCATE [scope] FOR condition [WHILE condition].
void compileLocate(Compilation& cx, Lexer& lexer) {
  const size_t at = lexer.resume();
  ScopeClauses s;
  readScope(cx, lexer, s);
  cx.expectEnd(lexer);
  if (!s.hasFor) cx.fail(at, "LOCATE needs a FOR condition");
  Code code;
  emitScopeAll(cx, s, code);
  code.op(kStmtLocate);
  cx.emit(code);
}

void compileContinue(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtContinue);
}

// LIST / DISPLAY [scope] [[FIELDS] expression list] [OFF] [TO PRINTER]:
// LIST walks every record by default, DISPLAY shows the current one.
void compileListRecords(Compilation& cx, Lexer& lexer, bool display) {
  ScopeClauses s;
  int option = display ? kOptionDisplay : 0;
  int count = 0;
  Code code;
  for (;;) {
    if (compileScopeClause(cx, lexer, s)) continue;
    if (cx.clause(lexer, kClauseOff)) {
      option |= kOptionRecordsOff;
      continue;
    }
    if (cx.clause(lexer, kClauseTo)) {
      expectClause(cx, lexer, kClausePrinter, "PRINTER", "TO");
      option |= kOptionToPrinter;
      continue;
    }
    const bool fields = cx.clause(lexer, kClauseFields);
    cx.next(lexer, kContextFunction);
    const bool end = lexer.atTrueEnd();
    lexer.pushBack();
    if (end && !fields) break;
    if (count > 0) cx.fail(lexer.resume(), "a second list of values");
    count = expressionBlocks(cx, lexer, code, kListMax, display ? "DISPLAY" : "LIST");
  }
  code.op(kClExprList, count);
  if (display)
    emitScope(cx, s, code);
  else
    emitScopeAll(cx, s, code);
  code.op(kOpOption1, option);
  code.op(kStmtList);
  cx.emit(code);
}

// JOIN WITH area TO file FOR condition [FIELDS list].
void compileJoin(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseWith, "WITH", "JOIN");
  const AreaOperand with = compileAreaOperand(cx, lexer, "after WITH");
  expectClause(cx, lexer, kClauseTo, "TO", "the area");
  Code code;
  compileFileOperand(cx, lexer, code, "a file name");
  code.op(kClFileDbf);
  emitTargetArea(with, code);
  ScopeClauses s;
  int fields = 0;
  for (;;) {
    if (compileScopeClause(cx, lexer, s)) continue;
    if (fields == 0 && cx.clause(lexer, kClauseFields)) {
      do {
        compileFieldReference(cx, lexer, code);
        if (++fields > kListMax) cx.fail(lexer.start(), "more than 128 fields in one JOIN");
      } while (nextIsComma(cx, lexer));
      continue;
    }
    break;
  }
  cx.expectEnd(lexer);
  if (!s.hasFor || s.scope >= 0 || s.hasWhile)
    cx.fail(lexer.start(), "JOIN takes a FOR condition and no other scope");
  code.op(kOpOption1, fields);
  code.op(kClVarList, fields);
  code.op(kClPending);
  appendBlock(code, s.forCondition);
  code.op(kStmtJoin);
  cx.emit(code);
}

// UPDATE [scope] ON key FROM area REPLACE field WITH value [, ...] [RANDOM].
// The pairs are pushed last first, as REPLACE pushes them.
void compileUpdate(Compilation& cx, Lexer& lexer) {
  ScopeClauses s;
  readScope(cx, lexer, s);
  expectClause(cx, lexer, kClauseOn, "ON", "UPDATE");
  Code code;
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected the key field's name before " + cx.describe(lexer));
  code.op(kOpStr, cx.program.string(upperText(lexer.raw())));
  code.op(kClText1);
  expectClause(cx, lexer, kClauseFrom, "FROM", "the key");
  const AreaOperand from = compileAreaOperand(cx, lexer, "after FROM");
  emitTargetArea(from, code);
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier || upperText(lexer.raw()) != "REPLACE")
    cx.fail(lexer.start(), "expected REPLACE before " + cx.describe(lexer));
  struct Pair {
    Code field;
    Code value;
  };
  std::vector<Pair> pairs;
  do {
    Pair p;
    compileFieldReference(cx, lexer, p.field);
    expectClause(cx, lexer, kClauseWith, "WITH", "the field name");
    compileExpression(cx, lexer, p.value);
    pairs.push_back(std::move(p));
    if (pairs.size() > kListMax) cx.fail(lexer.start(), "more than 128 fields in one UPDATE");
  } while (nextIsComma(cx, lexer));
  const bool random = cx.clause(lexer, kClauseRandom);
  readScope(cx, lexer, s);
  cx.expectEnd(lexer);
  for (auto p = pairs.rbegin(); p != pairs.rend(); ++p) {
    code.append(p->field);
    appendBlock(code, p->value);
  }
  code.op(kClVarExprList, static_cast<int>(pairs.size()));
  emitScopeAll(cx, s, code);
  if (random) code.op(kOpOption1, kOptionRandom);
  code.op(kStmtUpdate);
  cx.emit(code);
}

StatementRule bulkWordStatementRule(const std::string& word) {
  // Like keywords, CALCULATE may be cut to four letters.
  static const std::string kCalculate = "CALCULATE";
  const std::string w = upperText(word);
  if (w.size() >= 4 && w.size() <= kCalculate.size() && kCalculate.compare(0, w.size(), w) == 0)
    return compileCalculate;
  if (w == "STD") return compileStd;
  return nullptr;
}

}  // namespace quorix
