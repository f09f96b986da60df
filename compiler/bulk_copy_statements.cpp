// COPY TO file and APPEND FROM file (tables, SDF and DELIMITED text),
// SORT TO file ON fields and TOTAL ON key TO file. Each takes a scope
// (ALL without one), FOR and WHILE in any place after the file name.
#include <string>

#include "compiler/bulk_copy_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr int kListMax = 128;

// The clauses that may follow the file name, with what they gave.
struct BulkClauses {
  ScopeClauses scope;
  Code fields;  // field references, pushed
  int fieldCount = -1;
  int layout = 0;  // kTextLayoutSdf, kTextLayoutDelimited or 0 (a table)
  char delimiter = '"';
};

void fieldList(Compilation& cx, Lexer& lexer, BulkClauses& c) {
  if (c.fieldCount >= 0) cx.fail(lexer.start(), "FIELDS is given twice");
  c.fieldCount = 0;
  const size_t at = lexer.start();
  do {
    compileFieldReference(cx, lexer, c.fields);
    if (++c.fieldCount > kListMax) cx.fail(at, "more than 128 fields in one list");
  } while (nextIsComma(cx, lexer));
}

// DELIMITED [WITH c]: the character as it is, or the first of a string.
void delimiter(Compilation& cx, Lexer& lexer, BulkClauses& c) {
  c.layout = kTextLayoutDelimited;
  if (!cx.clause(lexer, kClauseWith)) return;
  cx.next(lexer, kContextFunction);
  std::string raw = lexer.raw();
  if (lexer.tokenClass() == kTokenString && raw.size() >= 3) raw = raw.substr(1, 1);
  if (raw.empty() || lexer.atEnd()) cx.fail(lexer.start(), "expected a delimiter after WITH");
  c.delimiter = raw[0];
}

void readClauses(Compilation& cx, Lexer& lexer, BulkClauses& c, bool text) {
  for (;;) {
    if (compileScopeClause(cx, lexer, c.scope)) continue;
    if (cx.clause(lexer, kClauseFields)) {
      fieldList(cx, lexer, c);
      continue;
    }
    if (text && c.layout == 0 && cx.clause(lexer, kClauseSdf)) {
      c.layout = kTextLayoutSdf;
      continue;
    }
    if (text && c.layout == 0 && cx.clause(lexer, kClauseDelimited)) {
      delimiter(cx, lexer, c);
      continue;
    }
    break;
  }
}

// The operands every statement of this file ends with: the field list
// (always, an empty one too, since the register outlives a statement) and
// the scope, ALL when none is given.
void emitCommon(Compilation& cx, BulkClauses& c, Code& code) {
  code.append(c.fields);
  code.op(kClVarList, c.fieldCount < 0 ? 0 : c.fieldCount);
  if (c.scope.scope < 0 && !c.scope.hasWhile) c.scope.scope = kScopeAll;
  emitScope(cx, c.scope, code);
}

// COPY TO and APPEND FROM: a table, or a text file with SDF or DELIMITED.
void copyOrAppend(Compilation& cx, Lexer& lexer, int tableOpcode, int textOpcode) {
  Code name;
  compileFileOperand(cx, lexer, name, "a file name");
  BulkClauses c;
  readClauses(cx, lexer, c, true);
  cx.expectEnd(lexer);
  Code code;
  code.append(name);
  code.op(c.layout ? kClFileTxt : kClFileDbf);
  emitCommon(cx, c, code);
  if (c.layout) {
    code.op(kOpOption1, c.layout);
    code.op(kOpOption2, static_cast<unsigned char>(c.delimiter));
  }
  code.op(c.layout ? textOpcode : tableOpcode);
  cx.emit(code);
}

// One sort field's flags: "/A", "/D", "/C" and their pairs ("/DC").
char sortFlags(Compilation& cx, Lexer& lexer) {
  int flags = 0;
  for (;;) {
    cx.next(lexer, kContextFunction);
    if (!lexer.is(kTokenArithmetic, kSymDivide)) {
      lexer.pushBack();
      break;
    }
    if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
      cx.fail(lexer.start(), "expected A, D or C after /");
    for (const char* p = lexer.text(); *p; ++p) {
      if (*p == 'D')
        flags |= 1;
      else if (*p == 'C')
        flags |= 2;
      else if (*p != 'A')
        cx.fail(lexer.start(), "expected A, D or C after /");
    }
  }
  return static_cast<char>('0' + flags);
}

}  // namespace

void compileCopyTo(Compilation& cx, Lexer& lexer) {
  copyOrAppend(cx, lexer, kStmtCopyTo, kStmtCopyToText);
}

void compileAppendFrom(Compilation& cx, Lexer& lexer) {
  copyOrAppend(cx, lexer, kStmtAppendFrom, kStmtAppendFromText);
}

// SORT TO file ON field [/A] [/D] [/C] [, field ...]: the fields as the
// field list, their flags as a text of digits (1 descending, 2 without
// regard to case) in text register 2.
void compileSort(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "SORT");
  Code name;
  compileFileOperand(cx, lexer, name, "a file name after TO");
  BulkClauses c;
  std::string flags;
  for (;;) {
    if (compileScopeClause(cx, lexer, c.scope)) continue;
    if (flags.empty() && cx.clause(lexer, kClauseOn)) {
      c.fieldCount = 0;
      do {
        compileFieldReference(cx, lexer, c.fields);
        flags += sortFlags(cx, lexer);
        if (++c.fieldCount > kListMax) cx.fail(lexer.start(), "more than 128 sort fields");
      } while (nextIsComma(cx, lexer));
      continue;
    }
    break;
  }
  if (flags.empty()) {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected ON and the sort fields before " + cx.describe(lexer));
  }
  cx.expectEnd(lexer);
  Code code;
  code.append(name);
  code.op(kClFileDbf);
  code.op(kOpStr, cx.program.string(flags));
  code.op(kClText2);
  emitCommon(cx, c, code);
  code.op(kStmtSort);
  cx.emit(code);
}

// TOTAL ON key TO file [FIELDS list]: the key as the expression list.
void compileTotal(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseOn, "ON", "TOTAL");
  Code key;
  compileExpression(cx, lexer, key);
  expectClause(cx, lexer, kClauseTo, "TO", "the key of TOTAL");
  Code name;
  compileFileOperand(cx, lexer, name, "a file name after TO");
  BulkClauses c;
  readClauses(cx, lexer, c, false);
  cx.expectEnd(lexer);
  Code code;
  code.append(name);
  code.op(kClFileDbf);
  appendBlock(code, key);
  code.op(kClExprList, 1);
  emitCommon(cx, c, code);
  code.op(kStmtTotal);
  cx.emit(code);
}

}  // namespace quorix
