/*
 * Handles a store target with `&` in it by working on the line's raw text rather than on tokens.
 * Both entry points find the same stretch of text from the lexer's resume point; the compiling one
 * checks the names in it, has compileMacroText build the string and then turns that string into a
 * name.
 */
#include "compiler/macro_targets.h"

#include "compiler/macro_text.h"

#include <cctype>
#include <string>

namespace quorix {
namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

size_t operandStart(Compilation& cx, Lexer& lexer) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// The end of the target's text: name characters, and "&" with the name
// after it (a point right after such a name ends it).
size_t targetEnd(const std::string& text, size_t at) {
  size_t end = at;
  while (end < text.size()) {
    if (isNameChar(text[end])) {
      ++end;
    } else if (text[end] == '&' && end + 1 < text.size() && text[end + 1] != '&') {
      // In `&v.suffix` the '&', the name and the point are taken here; the outer loop goes on with
      // `suffix`.
      ++end;
      while (end < text.size() && isNameChar(text[end])) ++end;
      if (end < text.size() && text[end] == '.') ++end;
    } else {
      break;
    }
  }
  return end;
}

}  // namespace

bool startsMacroTarget(Compilation& cx, Lexer& lexer) {
  const std::string& text = cx.line().text;
  const size_t at = operandStart(cx, lexer);
  const size_t end = targetEnd(text, at);
  // Without an '&' in the line, find gives npos, which is not below end.
  return text.find('&', at) < end;
}

void compileMacroTarget(Compilation& cx, Lexer& lexer, Code& out) {
  const std::string& text = cx.line().text;
  const size_t at = operandStart(cx, lexer);
  const size_t end = targetEnd(text, at);
  for (size_t p = text.find('&', at); p < end; p = text.find('&', p + 1))
    if (p + 1 >= end || !std::isalpha(static_cast<unsigned char>(text[p + 1])))
      cx.fail(p + 1, "the name after '&' must begin with a letter");
  compileMacroText(cx, at, end, out);
  out.op(kOpToName);
  // No token was read for the target, so the lexer is moved past it here.
  lexer.reset(end);
}

}  // namespace quorix
