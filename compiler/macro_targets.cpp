#include "compiler/macro_targets.h"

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
  return text.find('&', at) < end;
}

void compileMacroTarget(Compilation& cx, Lexer& lexer, Code& out) {
  const std::string& text = cx.line().text;
  const size_t at = operandStart(cx, lexer);
  const size_t end = targetEnd(text, at);
  int pieces = 0;
  auto join = [&] {
    if (pieces++ > 0) out.op(kOpConcat);
  };
  size_t p = at;
  while (p < end) {
    if (text[p] != '&') {
      size_t q = p;
      while (q < end && text[q] != '&') ++q;
      out.op(kOpStr, cx.program.string(text.substr(p, q - p)));
      join();
      p = q;
      continue;
    }
    size_t q = p + 1;
    if (q >= end || !std::isalpha(static_cast<unsigned char>(text[q])))
      cx.fail(p + 1, "the name after '&' must begin with a letter");
    while (q < end && isNameChar(text[q])) ++q;
    const std::string name = text.substr(p + 1, q - p - 1);
    const int slot = cx.program.variableSlot(name);
    if (slot < 0) cx.fail(p + 1, "'" + name + "' is not a variable name");
    out.op(kOpVarSlot, slot);
    join();
    p = q < end && text[q] == '.' ? q + 1 : q;
  }
  out.op(kOpToName);
  lexer.reset(end);
}

}  // namespace quorix
