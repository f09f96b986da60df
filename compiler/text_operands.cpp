/*
 * Reads operands from the characters of the current line, since a bare name runs to a blank
 * whatever it contains. File operands are first searched for macros, and the rest goes to the
 * plain text reader, which picks between expression and bare name by the first character. The
 * lexer is then set behind a bare or macro name.
 */
#include "compiler/text_operands.h"

#include "compiler/expression_compiler.h"
#include "compiler/macro_text.h"

namespace quorix {

void compileTextOperand(Compilation& cx, Lexer& lexer, Code& out, const char* what,
                        bool commaEnds) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at >= text.size() || text[at] == '|')
    cx.fail(at, std::string("expected ") + what + " at the end of the line");
  const char first = text[at];
  // The whole expression is compiled, so a quoted name may be continued with operators.
  if (first == '(' || first == '"' || first == '\'' || first == '[') {
    lexer.reset(at);
    compileExpression(cx, lexer, out);
    return;
  }
  size_t end = at;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '|' &&
         !(commaEnds && text[end] == ','))
    ++end;
  // For TO out.txt FIELDS a this pushes "out.txt" and resumes at the blank.
  out.op(kOpStr, cx.program.string(text.substr(at, end - at)));
  lexer.reset(end);
}

void compileFileOperand(Compilation& cx, Lexer& lexer, Code& out, const char* what,
                        bool commaEnds) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  size_t end = at;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '|' &&
         !(commaEnds && text[end] == ','))
    ++end;
  // A parenthesis leaves any "&" to the expression compiler.
  if (at < text.size() && text[at] != '(' && holdsMacro(text, at, end)) {
    compileMacroText(cx, at, end, out);
    lexer.reset(end);
    return;
  }
  compileTextOperand(cx, lexer, out, what, commaEnds);
}

}  // namespace quorix
