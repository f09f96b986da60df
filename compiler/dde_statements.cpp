// The DDE client statements. WATCH with DO sets the data procedure (an ON
// variant) before the watch itself, so that the watch keeps it.
#include <cctype>
#include <string>

#include "compiler/code.h"
#include "compiler/dde_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// Compiles the DDE statements by the word that follows DDE, which is compared as text in upper
// case. The entry point at the end hands the rest of the line to one rule, and an unknown word
// ends in an error. Operands are compiled first and the statement's opcode comes after them.
std::string upperWord(const std::string& word) {
  std::string out = word;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A statement of Character expressions separated by commas: CONNECT
// application, topic and EXECUTE command.
void compileOperands(Compilation& cx, Lexer& lexer, int count, int opcode, const char* what) {
  Code code;
  for (int i = 0; i < count; ++i) {
    // A comma is wanted before the second operand and later ones. With a count of 2, a third
    // operand is left for expectEnd to reject.
    if (i > 0) {
      cx.next(lexer, kContextFunction);
      if (!lexer.isChar(',')) cx.fail(lexer.start(), std::string("expected ',' in ") + what);
    }
    compileExpression(cx, lexer, code);
  }
  cx.expectEnd(lexer);
  code.op(opcode);
  cx.emit(code);
}

void compileWatch(Compilation& cx, Lexer& lexer) {
  Code name;
  compileTextOperand(cx, lexer, name, "a variable name");
  int flags = 0;
  if (cx.clause(lexer, kClauseDo)) {
    Code procedure;
    const std::string& text = cx.line().text;
    // The routine's name ends the statement unless FIRST follows it.
    const size_t at = lexer.resume();
    // Positions found in `rest` count from `at`. If it is " show FIRST", rfind gives 5 and nothing
    // follows offset 11, so the routine's text is cut just before " FIRST".
    std::string rest = text.substr(at);
    // Text from a '|' on is left out of the search, so a FIRST behind it does not count.
    size_t end = rest.find('|');
    if (end != std::string::npos) rest.resize(end);
    std::string upper = upperWord(rest);
    const size_t first = upper.rfind(" FIRST");
    if (first != std::string::npos &&
        upper.find_first_not_of(' ', first + 6) == std::string::npos) {
      flags |= kDdeWatchRunsFirst;
      // The start of the line is kept, so offsets in this shorter text equal those in the full
      // line.
      const std::string routineOnly = text.substr(0, at + first);
      Lexer routine(routineOnly);
      routine.reset(at);
      compileEventRoutine(cx, routine, procedure, "DDE WATCH", "DO");
      // The second lexer has read the routine, so the statement's own lexer is moved past it.
      lexer.reset(text.size());
    } else {
      compileEventRoutine(cx, lexer, procedure, "DDE WATCH", "DO");
    }
    procedure.op(kOpOption1, kOnDdeProcedure);
    procedure.op(kOpOption2, kOnWithRoutine);
    procedure.op(kStmtOn);
    cx.emit(procedure);
    flags |= kDdeWatchKeepsProcedure;
  } else {
    cx.expectEnd(lexer);
  }
  // Without DO the flags are 0, but the option is still written.
  name.op(kOpOption1, flags);
  name.op(kStmtDdeWatch);
  cx.emit(name);
}

}  // namespace

void compileDde(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  const std::string word = upperWord(lexer.raw());
  if (word == "CONNECT")
    return compileOperands(cx, lexer, 2, kStmtDdeConnect, "DDE CONNECT application, topic");
  if (word == "EXECUTE") return compileOperands(cx, lexer, 1, kStmtDdeExecute, "DDE EXECUTE");
  if (word == "WATCH") return compileWatch(cx, lexer);
  if (word == "TERMINATE" || word == "UNWATCH") {
    cx.expectEnd(lexer);
    return emitOpcode(cx, word == "TERMINATE" ? kStmtDdeTerminate : kStmtDdeUnwatch);
  }
  cx.fail(lexer.start(),
          "expected CONNECT, EXECUTE, TERMINATE, WATCH or UNWATCH after DDE before " +
              cx.describe(lexer));
}

}  // namespace quorix
