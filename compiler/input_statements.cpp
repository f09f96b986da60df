// ACCEPT, INPUT and WAIT: [prompt] [TO variable].
#include "compiler/expression_compiler.h"
#include "compiler/keyboard_rules.h"
#include "compiler/variable_rules.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// The prompt goes to text register 1, the target's reference stays on the
// stack for the handler.
void compileInputStatement(Compilation& cx, Lexer& lexer, int which, int opcode) {
  Code code;
  int options = 0;
  cx.next(lexer, kContextClause);
  const bool noPrompt = lexer.atTrueEnd() || lexer.is(kTokenClause, kClauseTo);
  lexer.pushBack();
  if (!noPrompt) {
    compileExpression(cx, lexer, code);
    code.op(kClText1);
    options |= kInputPrompt;
  }
  if (cx.clause(lexer, kClauseTo)) {
    compileVariableTarget(cx, lexer, code);
    options |= kInputTarget;
  }
  cx.expectEnd(lexer);
  if (opcode != kStmtInput) code.op(kOpOption1, which);
  if (options) code.op(kOpOption2, options);
  code.op(opcode);
  cx.emit(code);
}

}  // namespace

void compileAccept(Compilation& cx, Lexer& lexer) {
  compileInputStatement(cx, lexer, kInputAccept, kStmtAcceptWait);
}

void compileInput(Compilation& cx, Lexer& lexer) {
  compileInputStatement(cx, lexer, kInputInput, kStmtInput);
}

void compileWait(Compilation& cx, Lexer& lexer) {
  compileInputStatement(cx, lexer, kInputWait, kStmtAcceptWait);
}

}  // namespace quorix
