// GET and READ. A GET keeps its clauses in the statement registers for the
// handler, which copies them into the GET list; the VALID and WHEN
// conditions travel as blocks that READ evaluates.
#include "compiler/get_rules.h"

#include "compiler/expression_compiler.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {

namespace {

void once(Compilation& cx, Lexer& lexer, int& options, int bit, const char* name) {
  if (options & bit) cx.fail(lexer.start(), std::string(name) + " is given twice");
  options |= bit;
}

// A VALID or WHEN condition: a block in the pending expression `item`.
void condition(Compilation& cx, Lexer& lexer, Code& code, int& options, int bit, const char* name,
               int item) {
  once(cx, lexer, options, bit, name);
  Code block;
  compileExpression(cx, lexer, block);
  code.op(item);
  appendBlock(code, block);
}

// CHECKBOX prompt, RADIO "a;b;c" [ACROSS] or LISTBOX "title;a;b": the
// text into text register 2.
bool controlClause(Compilation& cx, Lexer& lexer, Code& code, int& options) {
  int kind = 0;
  if (takeWord(cx, lexer, "CHECKBOX"))
    kind = kGetCheckBox;
  else if (takeWord(cx, lexer, "RADIO"))
    kind = kGetRadio;
  else if (takeWord(cx, lexer, "LISTBOX"))
    kind = kGetListBox;
  else
    return false;
  if (options & kGetControls) cx.fail(lexer.start(), "a GET takes one control clause");
  options |= kind;
  compileTextOperand(cx, lexer, code, "a control's text");
  code.op(kClText2);
  if (kind == kGetRadio && takeWord(cx, lexer, "ACROSS")) options |= kGetAcross;
  return true;
}

}  // namespace

void compileGetClauses(Compilation& cx, Lexer& lexer, Code& code, bool atCursor) {
  Code target;
  compileVariableTarget(cx, lexer, target);
  int options = atCursor ? kGetAtCursor : 0;
  for (;;) {
    if (cx.clause(lexer, kClausePicture)) {
      once(cx, lexer, options, kGetPicture, "PICTURE");
      compileExpression(cx, lexer, code);
      code.op(kClText2);
    } else if (cx.clause(lexer, kClauseRange)) {
      once(cx, lexer, options, kGetRange, "RANGE");
      compileExpression(cx, lexer, code);
      code.op(kClLeftDouble);
      cx.next(lexer, kContextFunction);
      if (!lexer.isChar(','))
        cx.fail(lexer.start(),
                "expected ',' between the RANGE bounds before " + cx.describe(lexer));
      compileExpression(cx, lexer, code);
      code.op(kClRightDouble);
    } else if (cx.clause(lexer, kClauseValid)) {
      condition(cx, lexer, code, options, kGetValid, "VALID", kClPending);
    } else if (cx.clause(lexer, kClauseWhen)) {
      condition(cx, lexer, code, options, kGetWhen, "WHEN", kClPending2);
    } else if (cx.clause(lexer, kClauseMessage)) {
      once(cx, lexer, options, kGetMessage, "MESSAGE");
      compileExpression(cx, lexer, code);
      code.op(kClText1);
    } else if (!controlClause(cx, lexer, code, options)) {
      break;
    }
  }
  // A control shows no field: it has no template, bounds or message.
  if ((options & kGetControls) && (options & (kGetPicture | kGetRange | kGetMessage)))
    cx.fail(lexer.start(), "a control GET takes no PICTURE, RANGE or MESSAGE");
  cx.expectEnd(lexer);
  code.append(target);
  code.op(kOpOption1, options);
  code.op(kStmtGet);
  cx.emit(code);
}

// READ: its option words stay 0 (the GETs are cleared afterwards).
void compileRead(Compilation& cx, Lexer& lexer) {
  Code code;
  cx.expectEnd(lexer);
  code.op(kOpOption1, 0);
  code.op(kStmtRead);
  cx.emit(code);
}

}  // namespace quorix
