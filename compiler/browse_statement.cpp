// BROWSE [FIELDS f1, f2 ...] [WIDTH n] [TITLE text] [NOEDIT | NOMODIFY]:
// the clauses in any order, each once. The code is in docs/fst-format.md.
#include <string>

#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// Parsing and code generation are kept apart: the clauses are first gathered into a BrowseClauses,
// and code is emitted only once the statement has ended properly. This lets the clauses come in
// any order while the operands are always emitted in one fixed order. Clauses left out get default
// operands.
constexpr int kBrowseFieldsMax = 128;

// An empty width or title code means its clause has not been seen.
struct BrowseClauses {
  Code fields;
  int fieldCount = -1;  // -1: no FIELDS clause
  Code width;
  Code title;
  bool noEdit = false;
};

// Must be called before the clause stores its result, or the first use would count as a repeat.
void onlyOnce(Compilation& cx, Lexer& lexer, bool seen, const char* clause) {
  if (seen) cx.fail(lexer.start(), std::string(clause) + " is given twice");
}

void fieldList(Compilation& cx, Lexer& lexer, BrowseClauses& c) {
  c.fieldCount = 0;
  // Kept so that the error for a 129th field points to where the list began.
  const size_t at = lexer.start();
  for (;;) {
    compileFieldReference(cx, lexer, c.fields);
    if (++c.fieldCount > kBrowseFieldsMax) cx.fail(at, "more than 128 fields in one list");
    cx.next(lexer, kContextFunction);
    if (lexer.isChar(',')) continue;
    // The token that is not a comma belongs to the next clause and is handed back.
    lexer.pushBack();
    return;
  }
}

}  // namespace

void compileBrowse(Compilation& cx, Lexer& lexer) {
  BrowseClauses c;
  for (;;) {
    if (cx.clause(lexer, kClauseFields)) {
      onlyOnce(cx, lexer, c.fieldCount >= 0, "FIELDS");
      fieldList(cx, lexer, c);
    } else if (takeWord(cx, lexer, "WIDTH")) {
      onlyOnce(cx, lexer, !c.width.empty(), "WIDTH");
      compileExpression(cx, lexer, c.width);
    } else if (cx.clause(lexer, kClauseTitle)) {
      onlyOnce(cx, lexer, !c.title.empty(), "TITLE");
      compileExpression(cx, lexer, c.title);
    } else if (takeWord(cx, lexer, "NOEDIT") || takeWord(cx, lexer, "NOMODIFY")) {
      // Both words share one flag, so NOEDIT followed by NOMODIFY is also a repeat.
      onlyOnce(cx, lexer, c.noEdit, "NOEDIT");
      c.noEdit = true;
    } else {
      break;
    }
  }
  cx.expectEnd(lexer);
  Code code;
  // The field list register gathers lists, so it is emptied first.
  code.op(kOpOption1, 0);
  code.op(kClFieldList);
  // Skipped at -1, which leaves the list empty.
  if (c.fieldCount > 0) {
    code.append(c.fields);
    code.op(kClVarList, c.fieldCount);
    code.op(kOpOption1, c.fieldCount);
    code.op(kClFieldList);
  }
  // A missing WIDTH is passed as 0, so the operand is set either way.
  if (c.width.empty()) c.width.op(kOpInt, 0);
  code.append(c.width);
  code.op(kClNumberB);
  if (c.title.empty()) c.title.op(kOpStr, cx.program.string(""));
  code.append(c.title);
  code.op(kClText2);
  code.op(kOpOption2, c.noEdit ? kBrowseNoEdit : 0);
  code.op(kStmtBrowse);
  cx.emit(code);
}

}  // namespace quorix
