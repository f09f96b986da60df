// INSERT, PACK, ZAP, COPY STRUCTURE [EXTENDED] and CREATE FROM.
#include <string>

#include "compiler/rule_helpers.h"
#include "compiler/structure_rules.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr size_t kFieldListMax = 255;  // what text register 1 holds

void statementAlone(Compilation& cx, Lexer& lexer, int opcode) {
  cx.expectEnd(lexer);
  Code code;
  code.op(opcode);
  cx.emit(code);
}

// FIELDS name [, name ...]: the names, checked as names, joined by commas
// into text register 1; the table is only known when the statement runs.
void fieldList(Compilation& cx, Lexer& lexer, Code& code) {
  std::string list;
  const size_t at = lexer.resume();
  for (;;) {
    if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
      cx.fail(lexer.start(), "expected a field name before " + cx.describe(lexer));
    if (!list.empty()) list += ',';
    list += lexer.text();
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  if (list.size() > kFieldListMax) cx.fail(at, "the FIELDS list is longer than 255 characters");
  code.op(kOpStr, cx.program.string(list));
  code.op(kClText1);
}

}  // namespace

// INSERT [BLANK] [BEFORE], in either order.
void compileInsert(Compilation& cx, Lexer& lexer) {
  bool blank = false;
  bool before = false;
  for (;;) {
    if (!blank && cx.clause(lexer, kClauseBlank)) {
      blank = true;
      continue;
    }
    if (!before && cx.clause(lexer, kClauseBefore)) {
      before = true;
      continue;
    }
    break;
  }
  cx.expectEnd(lexer);
  Code code;
  if (before) code.op(kOpOption1, kOptionBefore);
  code.op(blank ? kStmtInsertBlank : kStmtInsert);
  cx.emit(code);
}

void compilePack(Compilation& cx, Lexer& lexer) { statementAlone(cx, lexer, kStmtPack); }

void compileZap(Compilation& cx, Lexer& lexer) { statementAlone(cx, lexer, kStmtZap); }

// CREATE name FROM structure-table: the structure table's name in the
// second file name register, the new table's in the file name register.
void compileCreate(Compilation& cx, Lexer& lexer) {
  Code name;
  compileFileOperand(cx, lexer, name, "a table name");
  expectClause(cx, lexer, kClauseFrom, "FROM", "the table name of CREATE");
  Code code;
  compileFileOperand(cx, lexer, code, "a structure table name after FROM");
  cx.expectEnd(lexer);
  code.op(kClFileDbf);
  code.op(kClFile2Copy);
  code.append(name);
  code.op(kClFileDbf);
  code.op(kStmtCreateFrom);
  cx.emit(code);
}

void compileCopyStructure(Compilation& cx, Lexer& lexer) {
  const bool extended = cx.clause(lexer, kClauseExtended);
  expectClause(cx, lexer, kClauseTo, "TO", "COPY STRUCTURE");
  Code code;
  compileTextOperand(cx, lexer, code, "a table name after TO");
  code.op(kClFileDbf);
  if (!extended && cx.clause(lexer, kClauseFields)) {
    fieldList(cx, lexer, code);
    code.op(kOpOption1, kOptionFieldList);
  }
  cx.expectEnd(lexer);
  code.op(extended ? kStmtCopyStructureExtended : kStmtCopyStructure);
  cx.emit(code);
}

}  // namespace quorix
