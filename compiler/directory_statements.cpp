/*
 * Compiles the statements that set the search path or change the directory. Each puts the
 * directory's text into the code first and its opcode last, and emits the code once the end of the
 * statement is checked.
 */
#include "compiler/code.h"
#include "compiler/directory_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// The directory after TO; nothing at all is the empty text.
void directoryOperand(Compilation& cx, Lexer& lexer, Code& code, const char* after) {
  expectClause(cx, lexer, kClauseTo, "TO", after);
  // The token is only looked at and pushed back, so that the operand can be read from its start.
  cx.next(lexer, kContextClause);
  const bool none = lexer.atTrueEnd();
  lexer.pushBack();
  if (none)
    code.op(kOpStr, cx.program.string(""));
  else
    compileFileOperand(cx, lexer, code, "a directory");
  cx.expectEnd(lexer);
}

}  // namespace

bool compileDirectorySet(Compilation& cx, Lexer& lexer) {
  Code code;
  if (cx.clause(lexer, kClausePath)) {
    directoryOperand(cx, lexer, code, "SET PATH");
    code.op(kStmtSetPath);
  } else if (cx.clause(lexer, kClauseDefault)) {
    // DEFAULT and DIRECTORY produce the same code and differ only in the words handed on for
    // messages.
    directoryOperand(cx, lexer, code, "SET DEFAULT");
    code.op(kOpOption1, kDirectoryDefault);
    code.op(kStmtSetDirectory);
  } else if (cx.clause(lexer, kClauseDirectory)) {
    directoryOperand(cx, lexer, code, "SET DIRECTORY");
    code.op(kOpOption1, kDirectoryDefault);
    code.op(kStmtSetDirectory);
  } else {
    // The code is dropped here, still empty.
    return false;
  }
  cx.emit(code);
  return true;
}

void compileChangeDirectory(Compilation& cx, Lexer& lexer) {
  Code code;
  compileFileOperand(cx, lexer, code, "a directory");
  cx.expectEnd(lexer);
  code.op(kStmtChangeDirectory);
  cx.emit(code);
}

}  // namespace quorix
