// KEYBOARD and CLEAR TYPEAHEAD: two variants of the ON statement.
#include <cctype>
#include <string>

#include "compiler/expression_compiler.h"
#include "compiler/keyboard_rules.h"
#include "core/statement_options.h"

namespace quorix {

// The text's code comes first and the option that picks the variant second, so both precede the
// kStmtOn that closes the statement.
void compileKeyboard(Compilation& cx, Lexer& lexer) {
  Code code;
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kOpOption1, kOnStuffKeys);
  code.op(kStmtOn);
  cx.emit(code);
}

bool compileClearTypeahead(Compilation& cx, Lexer& lexer) {
  static const std::string kWord = "TYPEAHEAD";
  cx.next(lexer, kContextClause);
  std::string word = lexer.raw();
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The word must be a prefix of TYPEAHEAD: TYPE passes, TYP is too short, and TYPEAHEADS fails as
  // nine characters compared with ten.
  if (word.size() < 4 || kWord.compare(0, word.size(), word) != 0) {
    lexer.pushBack();
    return false;
  }
  cx.expectEnd(lexer);
  Code code;
  code.op(kOpOption1, kOnDiscardTypeahead);
  code.op(kStmtOn);
  cx.emit(code);
  return true;
}

}  // namespace quorix
