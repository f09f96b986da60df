/*
 * Finds `&name` outside quotes in a stretch of the line and compiles the stretch to code that
 * builds one string at run time. Literal pieces and variable values are pushed in turn and
 * concatenated as they come. An '&' without a letter after it stays literal text.
 */
#include "compiler/macro_text.h"

#include <cctype>

namespace quorix {
namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isMacroStart(const std::string& text, size_t p, size_t end) {
  return text[p] == '&' && p + 1 < end && std::isalpha(static_cast<unsigned char>(text[p + 1]));
}

}  // namespace

bool holdsMacro(const std::string& text, size_t at, size_t end) {
  char quote = 0;
  for (size_t p = at; p < end; ++p) {
    const char c = text[p];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (isMacroStart(text, p, end)) {
      return true;
    }
  }
  return false;
}

void compileMacroText(Compilation& cx, size_t at, size_t end, Code& out) {
  const std::string& text = cx.line().text;
  int pieces = 0;
  auto join = [&] {
    // The first piece has nothing to join: `a&v.b` gives "a", the slot of v, concat, "b", concat.
    if (pieces++ > 0) out.op(kOpConcat);
  };
  size_t p = at;
  char quote = 0;
  while (p < end) {
    size_t q = p;
    while (q < end && (quote || !isMacroStart(text, q, end))) {
      if (quote && text[q] == quote)
        quote = 0;
      else if (!quote && (text[q] == '"' || text[q] == '\''))
        quote = text[q];
      ++q;
    }
    if (q > p) {
      out.op(kOpStr, cx.program.string(text.substr(p, q - p)));
      join();
      p = q;
      continue;
    }
    q = p + 1;
    while (q < end && isNameChar(text[q])) ++q;
    const std::string name = text.substr(p + 1, q - p - 1);
    const int slot = cx.program.variableSlot(name);
    if (slot < 0) cx.fail(p + 1, "'" + name + "' is not a variable name");
    out.op(kOpVarSlot, slot);
    join();
    p = q < end && text[q] == '.' ? q + 1 : q;
  }
  // An empty stretch must still push one value, as callers expect exactly one.
  if (pieces == 0) out.op(kOpStr, cx.program.string(""));
}

}  // namespace quorix
