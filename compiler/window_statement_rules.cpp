// The console window statements: the @ forms that clear, box and draw,
// DRAW, SET FONT TO, and DEFINE / ACTIVATE / DEACTIVATE / RELEASE / MOVE
// WINDOW. The code they compile to is in docs/fst-format.md.
#include <cctype>
#include <string>

#include "compiler/expression_compiler.h"
#include "compiler/menu_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "compiler/text_operands.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {}  // namespace

bool takeWord(Compilation& cx, Lexer& lexer, const char* expected) {
  cx.next(lexer, kContextClause);
  std::string raw = lexer.raw();
  for (char& c : raw) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (lexer.tokenClass() == kTokenIdentifier && raw == expected) return true;
  lexer.pushBack();
  return false;
}

namespace {

bool word(Compilation& cx, Lexer& lexer, const char* expected) {
  return takeWord(cx, lexer, expected);
}

void expectComma(Compilation& cx, Lexer& lexer, const char* between) {
  cx.next(lexer, kContextFunction);
  if (!lexer.isChar(','))
    cx.fail(lexer.start(),
            std::string("expected ',' between ") + between + " before " + cx.describe(lexer));
}

// Two expressions separated by a comma.
void compilePair(Compilation& cx, Lexer& lexer, Code& code) {
  compileExpression(cx, lexer, code);
  expectComma(cx, lexer, "row and column");
  compileExpression(cx, lexer, code);
}

void expectWindowWord(Compilation& cx, Lexer& lexer, const char* after) {
  expectClause(cx, lexer, kClauseWindow, "WINDOW", after);
}

// The name of a window: a word, a string or (expression).
Code windowName(Compilation& cx, Lexer& lexer) {
  Code name;
  compileTextOperand(cx, lexer, name, "a window name");
  return name;
}

}  // namespace

// After "@ r, c" (its STMT 71 in `code`) when no SAY follows.
void compileAtScreenForm(Compilation& cx, Lexer& lexer, Code& code) {
  if (word(cx, lexer, "PUSHBUTTON")) return compileAtPushButton(cx, lexer, code);
  if (cx.clause(lexer, kClausePrompt)) return compileAtPrompt(cx, lexer, code);
  if (cx.clause(lexer, kClauseClear)) {
    if (cx.clause(lexer, kClauseTo)) {
      compilePair(cx, lexer, code);
      cx.expectEnd(lexer);
      code.op(kStmtClearRectangle);
    } else {
      cx.expectEnd(lexer);
      code.op(kStmtClearToEnd);
    }
  } else if (cx.clause(lexer, kClauseTo)) {
    compilePair(cx, lexer, code);
    const int frames = word(cx, lexer, "DOUBLE") ? kDoubleFrame : 0;
    cx.expectEnd(lexer);
    code.op(kOpOption1, frames);
    code.op(kStmtFrame);
  } else if (word(cx, lexer, "LINE")) {
    expectClause(cx, lexer, kClauseTo, "TO", "LINE");
    compilePair(cx, lexer, code);
    Code strokes;
    int fixed = 0;
    if (word(cx, lexer, "DOTTED")) {
      fixed = kDottedStroke;
    } else if (word(cx, lexer, "STROKES")) {
      compileExpression(cx, lexer, strokes);
      strokes.op(kClPopOption2);
    }
    cx.expectEnd(lexer);
    code.op(kOpOption1, kLineCells);
    if (strokes.words.empty())
      code.op(kOpOption2, fixed);
    else
      code.append(strokes);
    code.op(kStmtLine);
  } else {
    cx.next(lexer, kContextClause);
    if (!lexer.atTrueEnd()) {
      lexer.pushBack();
      notSupported(cx, lexer, "@ ...");
    }
    code.op(kStmtClearToEndOfRow);
  }
  cx.emit(code);
}

// DRAW y1, x1 [TO y2, x2] [PIXELS].
void compileDraw(Compilation& cx, Lexer& lexer) {
  Code code;
  compilePair(cx, lexer, code);
  if (cx.clause(lexer, kClauseTo)) {
    compilePair(cx, lexer, code);
  } else {
    code.op(kOpInt, -1);
    code.op(kOpInt, -1);
  }
  const bool pixels = word(cx, lexer, "PIXELS");
  cx.expectEnd(lexer);
  code.op(kOpOption1, kLineDrawn);
  code.op(kOpOption2, pixels ? kLineInPixels : 0);
  code.op(kStmtLine);
  cx.emit(code);
}

// SET FONT TO n selects a slot; SET FONT n TO face, height [, style]
// defines one (ON variant 30).
void compileSetFont(Compilation& cx, Lexer& lexer) {
  Code code;
  if (cx.clause(lexer, kClauseTo)) {
    compileExpression(cx, lexer, code);
    cx.expectEnd(lexer);
    code.op(kClPopOption1);
    code.op(kStmtFont);
    cx.emit(code);
    return;
  }
  Code slot;
  compileExpression(cx, lexer, slot);
  expectClause(cx, lexer, kClauseTo, "TO", "SET FONT n");
  // The face is an expression: names such as "Tms Rmn" hold blanks.
  Code face;
  compileExpression(cx, lexer, face);
  expectComma(cx, lexer, "the face and the height");
  compileExpression(cx, lexer, code);
  cx.next(lexer, kContextFunction);
  if (lexer.isChar(',')) {
    compileExpression(cx, lexer, code);
  } else {
    lexer.pushBack();
    code.op(kOpStr, cx.program.string(""));
  }
  cx.expectEnd(lexer);
  code.append(face);
  code.op(kClText2);
  code.append(slot);
  code.op(kClPopOption2);
  code.op(kOpOption1, kOnDefineFontSlot);
  code.op(kStmtOn);
  cx.emit(code);
}

// DEFINE WINDOW name FROM t, l TO b, r [STYLE k]; DEFINE MENU goes to
// the menu rules, as do ACTIVATE and DEACTIVATE MENU.
void compileDefine(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseMenu)) return compileDefineMenu(cx, lexer);
  expectWindowWord(cx, lexer, "DEFINE");
  Code name = windowName(cx, lexer);
  Code code;
  expectClause(cx, lexer, kClauseFrom, "FROM", "the window name");
  compilePair(cx, lexer, code);
  expectClause(cx, lexer, kClauseTo, "TO", "FROM");
  compilePair(cx, lexer, code);
  Code style;
  if (word(cx, lexer, "STYLE")) {
    compileExpression(cx, lexer, style);
    style.op(kClPopOption1);
  }
  cx.expectEnd(lexer);
  code.append(style);
  code.append(name);
  code.op(kClText2);
  if (style.words.empty()) code.op(kOpOption1, kWindowStyleUnset);
  code.op(kStmtDefineWindow);
  cx.emit(code);
}

// ACTIVATE WINDOW name | (number).
void compileActivate(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseMenu)) return compileActivateMenu(cx, lexer);
  expectWindowWord(cx, lexer, "ACTIVATE");
  Code code;
  cx.next(lexer, kContextFunction);
  const bool expression = lexer.isChar('(') || lexer.tokenClass() == kTokenNumber;
  lexer.pushBack();
  if (expression)
    compileExpression(cx, lexer, code);
  else
    compileTextOperand(cx, lexer, code, "a window name");
  cx.expectEnd(lexer);
  code.op(kStmtActivateWindow);
  cx.emit(code);
}

// DEACTIVATE WINDOW [name]: the main window takes the output again.
void compileDeactivate(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseMenu)) return compileDeactivateMenu(cx, lexer);
  expectWindowWord(cx, lexer, "DEACTIVATE");
  cx.next(lexer, kContextClause);
  if (!lexer.atTrueEnd()) {
    lexer.pushBack();
    Code ignored;
    compileTextOperand(cx, lexer, ignored, "a window name");
  }
  cx.expectEnd(lexer);
  Code code;
  code.op(kOpStr, cx.program.string("CONSOLE"));
  code.op(kStmtActivateWindow);
  cx.emit(code);
}

// RELEASE WINDOW name (after RELEASE WINDOW).
void compileReleaseWindow(Compilation& cx, Lexer& lexer) {
  Code code = windowName(cx, lexer);
  cx.expectEnd(lexer);
  code.op(kStmtReleaseWindow);
  cx.emit(code);
}

// MOVE WINDOW name TO t, l [, b, r] [PIXELS] | BY r, c [PIXELS].
void compileMove(Compilation& cx, Lexer& lexer) {
  expectWindowWord(cx, lexer, "MOVE");
  Code name = windowName(cx, lexer);
  Code code;
  int mode = 0;
  if (cx.clause(lexer, kClauseTo)) {
    compilePair(cx, lexer, code);
    expectComma(cx, lexer, "the corners");
    compilePair(cx, lexer, code);
    mode |= kMoveTwoCorners;
  } else if (word(cx, lexer, "BY")) {
    compilePair(cx, lexer, code);
  } else {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected TO or BY after MOVE WINDOW before " + cx.describe(lexer));
  }
  if (word(cx, lexer, "PIXELS")) mode |= kMoveInPixels;
  cx.expectEnd(lexer);
  code.append(name);
  code.op(kClText2);
  code.op(kOpOption1, kOnMoveWindow);
  code.op(kOpOption2, mode);
  code.op(kStmtOn);
  cx.emit(code);
}

}  // namespace quorix
