/*
 * Compiles PLAY to one statement whose option word 1 is 0 for the bare form.
 */
#include "compiler/expression_compiler.h"
#include "compiler/sound_rules.h"
#include "core/statement_options.h"

namespace quorix {

void compilePlay(Compilation& cx, Lexer& lexer) {
  Code code;
  cx.next(lexer, kContextClause);
  const bool alone = lexer.atTrueEnd();
  // The token was read only to look ahead; what follows reads it again.
  lexer.pushBack();
  if (alone) {
    cx.expectEnd(lexer);
    code.op(kOpOption1, 0);
  } else {
    compileExpression(cx, lexer, code);
    cx.expectEnd(lexer);
    code.op(kOpOption1, kPlayText);
  }
  code.op(kStmtPlay);
  cx.emit(code);
}

}  // namespace quorix
