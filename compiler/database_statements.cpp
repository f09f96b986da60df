// USE, SELECT, GO / GOTO, SKIP, COMMIT / FLUSH, CLOSE DATABASES, SET
// FILTER, SET RELATION and LIST / DISPLAY STRUCTURE.
#include <cctype>

#include "compiler/database_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "compiler/work_area_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

bool atStatementEnd(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  const bool end = lexer.atTrueEnd();
  lexer.pushBack();
  return end;
}

bool nextWordIs(Compilation& cx, Lexer& lexer, const char* word) {
  cx.next(lexer, kContextClause);
  std::string raw = lexer.raw();
  for (char& c : raw) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  lexer.pushBack();
  return raw == word;
}

void emitAreaOf(Code& code, int area) {
  if (area >= 0) code.op(kClArea, area);
}

// SET FILTER TO [condition [KEY key]]: with KEY the filter is keyed, the
// key sought to start and the first record failing the condition ending
// the walk.
void setFilter(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "SET FILTER");
  Code code;
  if (!atStatementEnd(cx, lexer)) {
    Code condition;
    compileExpression(cx, lexer, condition);
    code.op(kClPending);
    appendBlock(code, condition);
    if (cx.clause(lexer, kClauseKey)) {
      Code key;
      compileExpression(cx, lexer, key);
      code.op(kClPending2);
      appendBlock(code, key);
      code.op(kOpOption1, kFilterKeyed);
    }
  }
  cx.expectEnd(lexer);
  code.op(kStmtSetFilter);
  cx.emit(code);
}

// SET RELATION TO [expression INTO area [, expression INTO area ...]]: one
// opcode 107 per relation; without any, the relations are cleared.
void setRelation(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "SET RELATION");
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    emitOpcode(cx, kStmtClearRelations);
    return;
  }
  Code code;
  for (;;) {
    Code expression;
    compileExpression(cx, lexer, expression);
    expectClause(cx, lexer, kClauseInto, "INTO", "the relation's expression");
    const AreaOperand child = compileAreaOperand(cx, lexer, "after INTO");
    code.op(kClPending);
    appendBlock(code, expression);
    emitTargetArea(child, code);
    code.op(kStmtSetRelation);
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  cx.expectEnd(lexer);
  cx.emit(code);
}

}  // namespace

// USE [table [ALIAS name]] [IN area]; the table's open is followed by GO
// TOP, so that the program starts on the first record.
void compileUse(Compilation& cx, Lexer& lexer) {
  Code code;
  if (atStatementEnd(cx, lexer) || nextWordIs(cx, lexer, "IN")) {
    emitAreaOf(code, compileInClause(cx, lexer));
    cx.expectEnd(lexer);
    code.op(kStmtUseClose);
    cx.emit(code);
    return;
  }
  Code file;
  compileFileOperand(cx, lexer, file, "a table name");
  Code alias;
  Code indexes;
  int area = -1;
  for (;;) {
    if (cx.clause(lexer, kClauseAlias)) {
      if (!alias.empty()) cx.fail(lexer.start(), "ALIAS is given twice");
      compileTextOperand(cx, lexer, alias, "an alias");
      continue;
    }
    if (nextWordIs(cx, lexer, "IN")) {
      if (area >= 0) cx.fail(lexer.resume(), "IN is given twice");
      area = compileInClause(cx, lexer);
      continue;
    }
    if (cx.clause(lexer, kClauseIndex)) {
      if (!indexes.words.empty()) cx.fail(lexer.start(), "INDEX is given twice");
      compileUseIndexes(cx, lexer, indexes);
      continue;
    }
    // The engine opens a table in one work area at a time.
    if (nextWordIs(cx, lexer, "AGAIN"))
      cx.fail(lexer.resume(),
              "USE ... AGAIN is not supported: open the table once and SELECT its work area");
    break;
  }
  cx.expectEnd(lexer);
  emitAreaOf(code, area);
  code.append(file);
  code.op(kClFileDbf);
  if (!alias.empty()) {
    code.append(alias);
    code.op(kClText1);
    code.op(kOpOption1, kOptionAlias);
  }
  code.op(kStmtUse);
  code.append(indexes);
  code.op(kStmtGoTop);
  cx.emit(code);
}

// SELECT area: a number or letter fixed in the code, or an alias that the
// run time looks up among the open tables.
void compileSelect(Compilation& cx, Lexer& lexer) {
  const AreaOperand a = compileAreaOperand(cx, lexer, "after SELECT");
  cx.expectEnd(lexer);
  Code code;
  emitTargetArea(a, code);
  code.op(kStmtSelect);
  cx.emit(code);
}

// GO TOP, GO BOTTOM, GO n (also GO RECORD n), GO alone (read the record
// again); GOTO is the same statement.
void compileGo(Compilation& cx, Lexer& lexer) {
  Code code;
  if (atStatementEnd(cx, lexer)) {
    code.op(kOpOption1, kGoReread);
  } else if (cx.clause(lexer, kClauseTop)) {
    code.op(kOpOption1, kGoTop);
  } else if (cx.clause(lexer, kClauseBottom)) {
    code.op(kOpOption1, kGoBottom);
  } else {
    cx.clause(lexer, kClauseRecord);
    compileExpression(cx, lexer, code);
    code.op(kClNumberA);
  }
  cx.expectEnd(lexer);
  code.op(kStmtGo);
  cx.emit(code);
}

// SKIP [n]: n records forward, or back when n is negative; 1 by default.
void compileSkip(Compilation& cx, Lexer& lexer) {
  Code code;
  if (atStatementEnd(cx, lexer))
    code.op(kOpInt, 1);
  else
    compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kClNumberB);
  code.op(kStmtSkip);
  cx.emit(code);
}

// COMMIT / FLUSH [IN area]: the current record to the file, the header
// stamped.
void compileCommit(Compilation& cx, Lexer& lexer) {
  Code code;
  emitAreaOf(code, compileInClause(cx, lexer));
  cx.expectEnd(lexer);
  code.op(kStmtCommit);
  cx.emit(code);
}

// CLOSE DATABASES, CLOSE INDEX; CLOSE ALL, which closes the alternate file
// too; CLOSE PROCEDURE, which compiles to nothing: the procedure files'
// routines are part of the program.
void compileClose(Compilation& cx, Lexer& lexer) {
  if (compileCloseIndex(cx, lexer)) return;
  if (cx.clause(lexer, kClauseProcedure)) {
    cx.expectEnd(lexer);
    return;
  }
  if (cx.clause(lexer, kClauseAll)) {
    cx.expectEnd(lexer);
    Code code;
    code.op(kOpStr, cx.program.string(""));
    code.op(kClFileRaw);
    code.op(kStmtSetAlternate);
    cx.emit(code);
    emitOpcode(cx, kStmtCloseDatabases);
    return;
  }
  if (!cx.clause(lexer, kClauseDatabases)) notSupported(cx, lexer, "CLOSE");
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtCloseDatabases);
}

bool compileDatabaseSet(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseFilter)) {
    setFilter(cx, lexer);
    return true;
  }
  if (cx.clause(lexer, kClauseRelation)) {
    setRelation(cx, lexer);
    return true;
  }
  return compileIndexSet(cx, lexer);
}

// LIST / DISPLAY STRUCTURE [TO PRINTER].
bool compileListStructure(Compilation& cx, Lexer& lexer, bool display) {
  if (!cx.clause(lexer, kClauseStructure)) return false;
  int option = display ? kOptionDisplay : 0;
  if (cx.clause(lexer, kClauseTo)) {
    expectClause(cx, lexer, kClausePrinter, "PRINTER", "TO");
    option |= kOptionToPrinter;
  }
  cx.expectEnd(lexer);
  Code code;
  if (option) code.op(kOpOption1, option);
  code.op(kStmtListStructure);
  cx.emit(code);
  return true;
}

}  // namespace quorix
