// INDEX ON, SET INDEX TO, SET ORDER TO, CLOSE INDEX, REINDEX, SEEK, FIND,
// and the INDEX list of USE. Key and FOR expressions travel as their
// source text: the index file stores it and the run time compiles it for
// the table's fields.
#include "compiler/database_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/macro_text.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr size_t kKeyTextMax = 127;
constexpr size_t kForTextMax = 255;
constexpr size_t kFindTextMax = 128;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && isBlank(s[a])) ++a;
  while (b > a && isBlank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// An expression's source text and where it stands in the line.
struct ExpressionText {
  std::string text;
  size_t at = 0, end = 0;
};

// Compiles an expression (for its errors) and gives its source text.
ExpressionText expressionText(Compilation& cx, Lexer& lexer, size_t limit, const char* what) {
  const size_t from = lexer.resume();
  Code ignored;
  compileExpression(cx, lexer, ignored);
  const size_t to = lexer.resume();
  const std::string& line = cx.line().text;
  ExpressionText e;
  e.at = from;
  while (e.at < to && isBlank(line[e.at])) ++e.at;
  e.end = to > e.at ? to : e.at;
  while (e.end > e.at && isBlank(line[e.end - 1])) --e.end;
  e.text = line.substr(e.at, e.end - e.at);
  if (e.text.size() > limit)
    cx.fail(from, std::string(what) + " is longer than " + std::to_string(limit) + " characters");
  return e;
}

// The text is stored in the index file as the table's own expression, so
// a macro in it is replaced when the index is made, as old programs
// expect (`INDEX ON &key TO x`).
void pushText(Compilation& cx, Code& code, const ExpressionText& text, int clause) {
  if (holdsMacro(cx.line().text, text.at, text.end))
    compileMacroText(cx, text.at, text.end, code);
  else
    code.op(kOpStr, cx.program.string(text.text));
  code.op(clause);
}

// One file name of a list: as written up to a blank or comma, or an
// expression in quotes or parentheses.
void listedName(Compilation& cx, Lexer& lexer, Code& out) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && isBlank(text[at])) ++at;
  const char first = at < text.size() ? text[at] : 0;
  if (first == '(' || first == '"' || first == '\'' || first == '[') {
    compileTextOperand(cx, lexer, out, "an index file name");
    return;
  }
  size_t end = at;
  while (end < text.size() && !isBlank(text[end]) && text[end] != ',' && text[end] != '|') ++end;
  if (end == at) cx.fail(at, "expected an index file name");
  if (holdsMacro(text, at, end))
    compileMacroText(cx, at, end, out);
  else
    out.op(kOpStr, cx.program.string(text.substr(at, end - at)));
  lexer.reset(end);
}

// name [, name ...] into one SET INDEX per file, the last named first, so
// that the first named ends in front and controls.
void indexList(Compilation& cx, Lexer& lexer, Code& out) {
  std::vector<Code> names;
  for (;;) {
    Code name;
    listedName(cx, lexer, name);
    names.push_back(std::move(name));
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    out.append(*it);
    out.op(kClFileNdx);
    out.op(kStmtSetIndex);
  }
}

bool atEnd(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  const bool end = lexer.atTrueEnd();
  lexer.pushBack();
  return end;
}

}  // namespace

// INDEX ON key TO file [UNIQUE] [FOR condition] [scope].
void compileIndexOn(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseOn, "ON", "INDEX");
  const ExpressionText key = expressionText(cx, lexer, kKeyTextMax, "the index key");
  if (key.text.empty()) cx.fail(lexer.resume(), "expected the index key after INDEX ON");
  expectClause(cx, lexer, kClauseTo, "TO", "the index key");
  Code file;
  listedName(cx, lexer, file);
  int options = 0;
  ExpressionText forText;
  ScopeClauses s;
  for (;;) {
    if (cx.clause(lexer, kClauseUnique)) {
      options |= kIndexUnique;
      continue;
    }
    if (cx.clause(lexer, kClauseFor)) {
      if (options & kIndexFor) cx.fail(lexer.start(), "FOR is given twice");
      options |= kIndexFor;
      forText = expressionText(cx, lexer, kForTextMax, "the FOR condition");
      continue;
    }
    if (compileScopeClause(cx, lexer, s)) continue;
    break;
  }
  cx.expectEnd(lexer);
  Code code;
  if (s.scope >= 0 || s.hasWhile) {
    options |= kIndexScoped;
    emitScope(cx, s, code);
  }
  pushText(cx, code, key, kClText1);
  if (options & kIndexFor) pushText(cx, code, forText, kClText2);
  code.append(file);
  code.op(kClFileNdx);
  code.op(kOpOption1, options);
  code.op(kStmtIndexOn);
  cx.emit(code);
}

// SET INDEX TO [name [, name ...]] and SET ORDER TO n; false, with
// nothing read, for another word.
bool compileIndexSet(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseIndex)) {
    expectClause(cx, lexer, kClauseTo, "TO", "SET INDEX");
    Code code;
    code.op(kStmtCloseIndex);
    if (!atEnd(cx, lexer)) {
      indexList(cx, lexer, code);
      code.op(kStmtGoTop);
    }
    cx.expectEnd(lexer);
    cx.emit(code);
    return true;
  }
  if (cx.clause(lexer, kClauseOrder)) {
    expectClause(cx, lexer, kClauseTo, "TO", "SET ORDER");
    Code code;
    if (atEnd(cx, lexer))
      code.op(kOpInt, 1);
    else
      compileExpression(cx, lexer, code);
    cx.expectEnd(lexer);
    code.op(kClNumberA);
    code.op(kStmtSetOrder);
    cx.emit(code);
    return true;
  }
  return false;
}

void compileUseIndexes(Compilation& cx, Lexer& lexer, Code& out) { indexList(cx, lexer, out); }

// CLOSE INDEX (after CLOSE).
bool compileCloseIndex(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseIndex)) return false;
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtCloseIndex);
  return true;
}

void compileReindex(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtReindex);
}

// SEEK value.
void compileSeek(Compilation& cx, Lexer& lexer) {
  Code value;
  compileExpression(cx, lexer, value);
  cx.expectEnd(lexer);
  Code code;
  code.op(kClPending);
  appendBlock(code, value);
  code.op(kStmtSeek);
  cx.emit(code);
}

// FIND text: the rest of the line as it is written (a quoted text loses
// its quotes), sought as a Character value.
void compileFind(Compilation& cx, Lexer& lexer) {
  const std::string& line = cx.line().text;
  size_t at = lexer.resume();
  while (at < line.size() && isBlank(line[at])) ++at;
  size_t end = at;
  while (end < line.size() && line[end] != '|') ++end;
  std::string text = trimmed(line.substr(at, end - at));
  if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
    text = text.substr(1, text.size() - 2);
  if (text.empty()) cx.fail(at, "expected the text to find after FIND");
  if (text.size() > kFindTextMax) text.resize(kFindTextMax);
  lexer.reset(end);
  cx.expectEnd(lexer);
  Code value;
  value.op(kOpStr, cx.program.string(text));
  Code code;
  code.op(kClPending);
  appendBlock(code, value);
  code.op(kStmtSeek);
  cx.emit(code);
}

}  // namespace quorix
