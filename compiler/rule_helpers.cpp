/*
 * Shared steps with which statement rules read tokens and emit code; failures are reported at the
 * token that was read last.
 */
#include "compiler/rule_helpers.h"

#include <algorithm>
#include <cctype>

#include "compiler/code.h"
#include "core/instruction_set.h"

namespace quorix {

void emitOpcode(Compilation& cx, int opcode) {
  Code code;
  code.op(opcode);
  cx.emit(code);
}

bool nextIsComma(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextFunction);
  if (lexer.isChar(',')) return true;
  lexer.pushBack();
  return false;
}

void compileFieldReference(Compilation& cx, Lexer& lexer, Code& out) {
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected a field name before " + cx.describe(lexer));
  const int slot = cx.program.variableSlot(lexer.text());
  if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a field name");
  out.op(kOpSlotRef, slot);
}

void notSupported(Compilation& cx, Lexer& lexer, const std::string& what) {
  cx.next(lexer, kContextClause);
  cx.fail(lexer.start(),
          what + " " + cx.describe(lexer) + " is not supported by this compiler yet");
}

void expectClause(Compilation& cx, Lexer& lexer, int code, const char* word, const char* after) {
  if (cx.clause(lexer, code)) return;
  // The clause did not match, so the next token is read only to give the message its position and
  // wording.
  cx.next(lexer, kContextClause);
  cx.fail(lexer.start(),
          std::string("expected ") + word + " after " + after + " before " + cx.describe(lexer));
}

std::string restOfStatement(Compilation& cx, Lexer& lexer) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  // find gives npos, the largest size_t, when a mark is absent, so the minimum falls back to the
  // text's size. For "RUN dir /w  | x" read from 3, end is 12, at moves to 4 and last to 10,
  // giving "dir /w".
  const size_t end = std::min({text.find('|', at), text.find("&&", at), text.size()});
  while (at < end && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  size_t last = end;
  while (last > at && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  // Resuming at end, not last, leaves the mark itself for the next read.
  lexer.reset(end);
  return text.substr(at, last - at);
}

}  // namespace quorix
