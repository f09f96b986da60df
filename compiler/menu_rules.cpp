// DEFINE MENU, DEFINE MENU BAR ... ATTACH, ACTIVATE / DEACTIVATE / RELEASE
// MENU, SET MENU ... ON | OFF, MENU TO and @ ... PROMPT. The code they
// compile to is in docs/fst-format.md.
#include "compiler/menu_rules.h"

#include <cctype>
#include <string>

#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr int kListMax = 128;  // the expression list's entries

// A menu name as written (its case is the bar text's), up to a blank or a
// comma; or a string or (expression).
void menuName(Compilation& cx, Lexer& lexer, Code& out) {
  compileTextOperand(cx, lexer, out, "a menu name", true);
}

// A token that is not a comma is pushed back, so the caller can go on as if nothing had been read.
bool comma(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextFunction);
  if (lexer.isChar(',')) return true;
  lexer.pushBack();
  return false;
}

void expectComma(Compilation& cx, Lexer& lexer, const char* between) {
  if (!comma(cx, lexer)) {
    // Reads again the token that comma() pushed back, so the error points at it.
    cx.next(lexer, kContextFunction);
    cx.fail(lexer.start(),
            std::string("expected ',' between ") + between + " before " + cx.describe(lexer));
  }
}

// Several menu statements share one opcode: option word 1 says which of them it is and option word
// 2 carries its flags. The values the statement works on must already be in `code`.
void emitVariant(Compilation& cx, Code& code, int variant, int option2) {
  code.op(kOpOption1, variant);
  code.op(kOpOption2, option2);
  code.op(kStmtOn);
  cx.emit(code);
}

// DEFINE MENU BAR bar ATTACH m1 [, m2 ...]: each name as a block.
void compileDefineBar(Compilation& cx, Lexer& lexer, Code& bar) {
  if (!takeWord(cx, lexer, "ATTACH")) {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(),
            "expected ATTACH after DEFINE MENU BAR name before " + cx.describe(lexer));
  }
  Code code;
  int count = 0;
  do {
    const size_t at = lexer.resume();
    Code name;
    menuName(cx, lexer, name);
    if (++count > kListMax) cx.fail(at, "more than 128 menus in one list");
    // The block's length counts the name's words and the closing -2 pushed below: a name of 4
    // words gives a length of 5. A change to what is appended has to change the length too.
    code.op(kOpBlock, static_cast<int>(name.words.size() + 1));
    code.append(name);
    code.words.push_back(-2);
  } while (comma(cx, lexer));
  cx.expectEnd(lexer);
  code.op(kClExprList, count);
  // The bar's name was read first but goes after the list.
  code.append(bar);
  code.op(kClText2);
  code.op(kStmtMenuValues);
  cx.emit(code);
}

}  // namespace

void compileDefineMenu(Compilation& cx, Lexer& lexer) {
  // A menu may itself be called BAR: then no second name follows.
  const size_t start = lexer.resume();
  if (takeWord(cx, lexer, "BAR")) {
    // Looks one token past BAR. The end of the line, PROMPT or VALUES means that BAR was the
    // menu's own name, as in `DEFINE MENU BAR PROMPT "x"`; anything else, as in `DEFINE MENU BAR
    // main ATTACH a`, is the name of a bar.
    cx.next(lexer, kContextClause);
    std::string word = lexer.raw();
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool plain = lexer.atTrueEnd() || lexer.is(kTokenClause, kClausePrompt) ||
                       (lexer.tokenClass() == kTokenIdentifier && word == "VALUES");
    lexer.pushBack();
    if (!plain) {
      Code bar;
      menuName(cx, lexer, bar);
      return compileDefineBar(cx, lexer, bar);
    }
    // Goes back to before BAR so that menuName reads it as the name.
    lexer.reset(start);
  }
  Code name;
  menuName(cx, lexer, name);
  Code code;
  if (cx.clause(lexer, kClausePrompt))
    compileExpression(cx, lexer, code);
  else
    code.op(kOpStr, cx.program.string(""));
  // The prompt goes into text 1 and the name into text 2. Without PROMPT an empty string is
  // pushed, so this item has a value to take in either case.
  code.op(kClText1);
  code.append(name);
  code.op(kClText2);
  if (takeWord(cx, lexer, "VALUES")) {
    compileExpression(cx, lexer, code);
    // Each value is popped into its option word before the next one is pushed, so the first value
    // lands in word 1 and the second in word 2.
    code.op(kClPopOption1);
    expectComma(cx, lexer, "the two values");
    compileExpression(cx, lexer, code);
    code.op(kClPopOption2);
  } else {
    code.op(kOpOption1, 0);
    code.op(kOpOption2, 0);
  }
  cx.expectEnd(lexer);
  code.op(kStmtDefineMenuItem);
  cx.emit(code);
}

void compileActivateMenu(Compilation& cx, Lexer& lexer) {
  Code code;
  menuName(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kClText2);
  code.op(kStmtMenuBar);
  cx.emit(code);
}

void compileDeactivateMenu(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  Code code;
  code.op(kStmtMenu);
  cx.emit(code);
}

void compileReleaseMenu(Compilation& cx, Lexer& lexer) {
  Code code;
  menuName(cx, lexer, code);
  cx.expectEnd(lexer);
  emitVariant(cx, code, kOnReleaseMenu, 0);
}

bool compileSetMenuEntry(Compilation& cx, Lexer& lexer) {
  // Kept so that a false return can undo the reading of MENU.
  const size_t before = lexer.resume();
  if (!cx.clause(lexer, kClauseMenu)) return false;
  cx.next(lexer, kContextClause);
  // ON, OFF, TO or nothing directly after MENU is the general setting. In `SET MENU m ON` the
  // menu's expression comes first, so the statement is compiled here.
  const bool setting = lexer.atTrueEnd() || lexer.is(kTokenClause, kClauseOn) ||
                       lexer.is(kTokenClause, kClauseOff) || lexer.is(kTokenClause, kClauseTo);
  lexer.pushBack();
  if (setting) {
    lexer.reset(before);
    return false;
  }
  Code code;
  compileExpression(cx, lexer, code);
  int which = 0;
  if (comma(cx, lexer)) {
    compileExpression(cx, lexer, code);
    // Tells the statement that a second value, the item, lies above the menu's.
    which = kMenuItemGiven;
  }
  bool on = true;
  if (cx.clause(lexer, kClauseOff))
    on = false;
  else
    expectClause(cx, lexer, kClauseOn, "ON or OFF", "SET MENU m [, i]");
  cx.expectEnd(lexer);
  // The on or off state goes into option word 3, since emitVariant fills words 1 and 2.
  code.op(kClOption3, on ? 1 : 0);
  emitVariant(cx, code, kOnMenuEnabled, which);
  return true;
}

void compileMenuTo(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "MENU");
  Code code;
  compileVariableTarget(cx, lexer, code);
  cx.expectEnd(lexer);
  emitVariant(cx, code, kOnMenuTo, 0);
}

// Adds the prompt to code that already holds the position. The prompt is moved into text 2 before
// the message is compiled, and the message goes into text 1; option word 2 says whether there is
// one.
void compileAtPrompt(Compilation& cx, Lexer& lexer, Code& code) {
  compileExpression(cx, lexer, code);
  code.op(kClText2);
  int message = 0;
  if (cx.clause(lexer, kClauseMessage)) {
    compileExpression(cx, lexer, code);
    code.op(kClText1);
    message = kPromptMessage;
  }
  cx.expectEnd(lexer);
  emitVariant(cx, code, kOnPrompt, message);
}

}  // namespace quorix
