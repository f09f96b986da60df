// @ r, c PUSHBUTTON text, SET PUSHBUTTON text ON | OFF and RELEASE
// PUSHBUTTON text. The code they compile to is in docs/fst-format.md.
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "compiler/text_operands.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// The button's text into text register 2.
void buttonText(Compilation& cx, Lexer& lexer, Code& code) {
  compileTextOperand(cx, lexer, code, "a push button's text");
  code.op(kClText2);
}

void emitVariant(Compilation& cx, Code& code, int variant, int option2) {
  code.op(kOpOption1, variant);
  code.op(kOpOption2, option2);
  code.op(kStmtOn);
  cx.emit(code);
}

}  // namespace

void compileAtPushButton(Compilation& cx, Lexer& lexer, Code& code) {
  Code text;
  buttonText(cx, lexer, text);
  // PICTURE pic: the picture is pushed before the text is taken.
  const bool picture = cx.clause(lexer, kClausePicture);
  if (picture) compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.append(text);
  code.op(kOpOption1, picture ? kPictureButton : 0);
  code.op(kStmtPushButton);
  cx.emit(code);
}

void compileSetPushButton(Compilation& cx, Lexer& lexer) {
  Code code;
  buttonText(cx, lexer, code);
  bool on = true;
  if (cx.clause(lexer, kClauseOff))
    on = false;
  else
    expectClause(cx, lexer, kClauseOn, "ON or OFF", "SET PUSHBUTTON text");
  cx.expectEnd(lexer);
  emitVariant(cx, code, kOnEnablePushButton, on ? 1 : 0);
}

void compileReleasePushButton(Compilation& cx, Lexer& lexer) {
  Code code;
  buttonText(cx, lexer, code);
  cx.expectEnd(lexer);
  emitVariant(cx, code, kOnRemovePushButton, 0);
}

}  // namespace quorix
