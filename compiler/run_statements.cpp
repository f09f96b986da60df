// RUN and WRUN. A command line or argument text written as it is keeps
// its quotes and backslashes: the shell (RUN) or the runtime's word
// splitting (WRUN) reads them.
#include "compiler/code.h"
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/run_rules.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"

namespace quorix {
namespace {

// The first character of the operand, or 0 at the end of the statement.
char operandStart(Compilation& cx, Lexer& lexer) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at >= text.size() || text[at] == '|' || text.compare(at, 2, "&&") == 0) return 0;
  lexer.reset(at);
  return text[at];
}

void expressionOperand(Compilation& cx, Lexer& lexer, Code& code) {
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
}

void writtenOperand(Compilation& cx, Lexer& lexer, Code& code) {
  code.op(kOpStr, cx.program.string(restOfStatement(cx, lexer)));
  cx.expectEnd(lexer);
}

// Where the parenthesis opened at `open` closes, quotes skipped; npos when
// it does not.
size_t closingParenthesis(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size() && text[i] != '|'; ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const size_t close = text.find(c, i + 1);
      if (close == std::string::npos) return close;
      i = close;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return i;
    }
  }
  return std::string::npos;
}

// The program name of WRUN. In parentheses it is compiled from the text up
// to the closing one, so that an argument expression in parentheses may
// follow it.
void programOperand(Compilation& cx, Lexer& lexer, Code& code) {
  if (operandStart(cx, lexer) != '(') {
    compileTextOperand(cx, lexer, code, "a program name");
    return;
  }
  const std::string& text = cx.line().text;
  const size_t open = lexer.resume();
  const size_t close = closingParenthesis(text, open);
  if (close == std::string::npos) cx.fail(open, "expected ')' to end the program name");
  const std::string upToClose = text.substr(0, close + 1);
  Lexer name(upToClose);
  name.reset(open);
  compileExpression(cx, name, code);
  lexer.reset(close + 1);
}

void emitRun(Compilation& cx, Code& code, int option) {
  code.op(kOpOption1, option);
  code.op(kStmtRun);
  cx.emit(code);
}

}  // namespace

void compileRun(Compilation& cx, Lexer& lexer) {
  Code code;
  const char first = operandStart(cx, lexer);
  if (first == 0) cx.fail(lexer.resume(), "expected a command line after RUN");
  if (first == '(' || first == '"' || first == '\'' || first == '[')
    expressionOperand(cx, lexer, code);
  else
    writtenOperand(cx, lexer, code);
  emitRun(cx, code, kRunThroughShell);
}

void compileWrun(Compilation& cx, Lexer& lexer) {
  Code code;
  programOperand(cx, lexer, code);
  const char first = operandStart(cx, lexer);
  if (first == 0) {
    code.op(kOpStr, cx.program.string(""));
    cx.expectEnd(lexer);
  } else if (first == '(') {
    expressionOperand(cx, lexer, code);
  } else {
    writtenOperand(cx, lexer, code);
  }
  emitRun(cx, code, kRunDirect);
}

}  // namespace quorix
