#include "compiler/rule_helpers.h"

#include "compiler/code.h"

namespace quorix {

void emitOpcode(Compilation& cx, int opcode) {
  Code code;
  code.op(opcode);
  cx.emit(code);
}

void notSupported(Compilation& cx, Lexer& lexer, const std::string& what) {
  cx.next(lexer, kContextClause);
  cx.fail(lexer.start(),
          what + " " + cx.describe(lexer) + " is not supported by this compiler yet");
}

void expectClause(Compilation& cx, Lexer& lexer, int code, const char* word, const char* after) {
  if (cx.clause(lexer, code)) return;
  cx.next(lexer, kContextClause);
  cx.fail(lexer.start(),
          std::string("expected ") + word + " after " + after + " before " + cx.describe(lexer));
}

}  // namespace quorix
