/*
 * Reads tokens for the statement rules and turns a literal the lexer refuses into a
 * StatementError, which ends only the current statement. The end and clause checks read through
 * next, whose fallback message needs the line set by begin.
 */
#include "compiler/compilation.h"

#include "compiler/raised_errors.h"

namespace quorix {

Compilation::Compilation(const std::string& fileName, const SourceText& source,
                         const std::string& module)
    : diagnostics(fileName, source), moduleName(module) {}

// The pointer stays valid while other routines are added, since map nodes do not move.
const Routine* Compilation::findRoutine(const std::string& canonical) const {
  auto it = routines.find(canonical);
  return it == routines.end() ? nullptr : &it->second;
}

int Compilation::next(Lexer& lexer, KeywordContext context) const {
  try {
    return lexer.next(context);
  } catch (const RaisedError& e) {
    // The tokenizer refuses a string or date literal left open, and a
    // string literal too long for its buffer.
    const size_t at = lexer.tokenizerOffset();
    if (!e.description.empty()) fail(at, e.description);
    // The bounds test comes first because the offset may lie at the end of the text.
    fail(at, at < line_->text.size() && line_->text[at] == '{'
                 ? "date literal is not closed on its line"
                 : "string literal is not closed on its line");
  }
}

void Compilation::expectEnd(Lexer& lexer) const {
  next(lexer, kContextClause);
  if (lexer.atTrueEnd()) return;
  fail(lexer.start(), "unexpected " + describe(lexer) + " at the end of the statement");
}

bool Compilation::clause(Lexer& lexer, int code) const {
  if (next(lexer, kContextClause) == kTokenClause && lexer.value() == code) return true;
  // Pushing back lets a caller try alternatives in turn, as DO tests WHILE, then CASE.
  lexer.pushBack();
  return false;
}

std::string Compilation::describe(const Lexer& lexer) const {
  if (lexer.atTrueEnd()) return "end of line";
  std::string raw = lexer.raw();
  // A 25-character token shows its first 20 and "...".
  if (raw.size() > 20) raw = raw.substr(0, 20) + "...";
  return "'" + raw + "'";
}

}  // namespace quorix
