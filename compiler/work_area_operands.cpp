/*
 * Turns the work area a statement names into either a slot fixed at compile time or code that
 * pushes an alias for the run time to look up. compileAreaOperand scans the source line itself,
 * then moves the lexer past the word it took; emitTargetArea writes whichever form it is handed.
 * compileInClause accepts the slot form alone.
 */
#include "compiler/work_area_operands.h"

#include <cctype>

#include "compiler/text_operands.h"

namespace quorix {
namespace {

constexpr int kProgramAreas = 10;

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

AreaOperand compileAreaOperand(Compilation& cx, Lexer& lexer, const char* what) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  const std::string expected =
      std::string("expected a work area (1 to 10, A to J or an alias) ") + what;
  if (at >= text.size() || text[at] == '|') cx.fail(at, expected + " at the end of the line");
  AreaOperand r;
  const char first = text[at];
  // The lexer has not moved yet, so compileTextOperand still starts at the opening character.
  if (first == '(' || first == '"' || first == '\'' || first == '[') {
    // A text or an expression: an alias found at run time.
    compileTextOperand(cx, lexer, r.alias, "an alias");
    return r;
  }
  size_t end = at;
  while (end < text.size() && isNameChar(text[end])) ++end;
  if (end == at) cx.fail(at, expected);
  const std::string word = upper(text.substr(at, end - at));
  lexer.reset(end);
  if (word.find_first_not_of("0123456789") == std::string::npos) {
    // Three or more digits become 0, which the range check refuses, so stoi cannot overflow; "07"
    // gives slot 6.
    const int n = word.size() > 2 ? 0 : std::stoi(word);
    if (n < 1 || n > kProgramAreas) cx.fail(at, "work areas are numbered 1 to 10, not " + word);
    r.area = n - 1;
  } else if (word.size() == 1 && word[0] >= 'A' && word[0] < 'A' + kProgramAreas) {
    r.area = word[0] - 'A';
  } else if (word == "PRIMARY") {
    r.area = 0;
  } else if (word == "SECONDARY") {
    r.area = 1;
  } else {
    // A single letter after J, such as K, also lands here as an upper-case alias.
    r.alias.op(kOpStr, cx.program.string(word));
  }
  return r;
}

int compileInClause(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  if (upper(lexer.raw()) != "IN") {
    lexer.pushBack();
    return -1;
  }
  const size_t at = lexer.resume();
  const AreaOperand a = compileAreaOperand(cx, lexer, "after IN");
  // An alias leaves area at -1, which to the caller would mean that there was no IN clause.
  if (a.area < 0)
    cx.fail(at,
            "IN takes an area number (1 to 10) or letter (A to J); select an area by "
            "its alias with SELECT");
  return a.area;
}

void emitTargetArea(const AreaOperand& a, Code& out) {
  if (a.area >= 0) {
    out.op(kClTargetArea, a.area);
  } else {
    out.append(a.alias);
    out.op(kClAliasArea);
  }
}

}  // namespace quorix
