// ? and ?? lists, STORE and "=", and a function call standing alone.
#include "compiler/expression_compiler.h"
#include "compiler/program_builder.h"
#include "compiler/statement_rules.h"
#include "compiler/variable_rules.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

constexpr int kListMax = 128;

// Reads a plain variable name and returns its slot. Names that get no slot and arrays declared
// here are refused.
int variableTarget(Compilation& cx, Lexer& lexer, const char* what) {
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), std::string("expected ") + what + " before " + cx.describe(lexer));
  const int slot = cx.program.variableSlot(lexer.text());
  if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a variable name");
  if (cx.arrayDeclaredHere(canonicalName(lexer.text())))
    cx.fail(lexer.start(),
            "'" + lexer.raw() + "' is an array: name an element with its subscripts");
  return slot;
}

// Each value as an expression block, then the list item and opcode 69. The
// blocks are run by the output statement, after every item of this
// statement has been read.
void displayList(Compilation& cx, Lexer& lexer, bool newLine) {
  // Nothing is emitted until the whole list has been read and the statement's end checked, so a
  // faulty list leaves no line break behind.
  Code code;
  int count = 0;
  cx.next(lexer, kContextFunction);
  const bool empty = lexer.atTrueEnd();
  lexer.pushBack();
  if (!empty) {
    for (;;) {
      const size_t at = lexer.resume();
      Code value;
      compileExpression(cx, lexer, value);
      if (++count > kListMax) cx.fail(at, "more than 128 values in one list");
      // The block's length includes the closing -2 word: a value of 3 words gives 4.
      code.op(kOpBlock, static_cast<int>(value.words.size() + 1));
      code.append(value);
      code.words.push_back(-2);
      cx.next(lexer, kContextFunction);
      if (!lexer.isChar(',')) {
        lexer.pushBack();
        break;
      }
    }
  }
  cx.expectEnd(lexer);
  if (newLine) {
    Code lineBreak;
    lineBreak.op(kStmtNewLine);
    cx.emit(lineBreak);
  }
  if (count == 0) return;
  code.op(kClExprList, count);
  code.op(kStmtPrintList);
  cx.emit(code);
}

}  // namespace

void compileDisplayLine(Compilation& cx, Lexer& lexer) { displayList(cx, lexer, true); }

void compileDisplaySame(Compilation& cx, Lexer& lexer) { displayList(cx, lexer, false); }

// STORE value TO a, b, ...: the targets lie below the value; option word 1
// counts them.
void compileStore(Compilation& cx, Lexer& lexer) {
  // The value is written first but must follow the targets, so it is kept in its own code and
  // appended later. STORE 0 TO a, b gives target a, target b, 0, then a count of 2.
  Code value;
  compileExpression(cx, lexer, value);
  if (!cx.clause(lexer, kClauseTo)) {
    // The next token is read only so that the message can name it.
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected TO before " + cx.describe(lexer));
  }
  Code code;
  int count = 0;
  for (;;) {
    compileVariableTarget(cx, lexer, code);
    ++count;
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  cx.expectEnd(lexer);
  code.append(value);
  code.op(kOpOption1, count);
  code.op(kStmtStore);
  cx.emit(code);
}

void compileAssignment(Compilation& cx, Lexer& lexer) {
  Code code;
  // Same layout as STORE with one target: the slot reference first, then the value, then a count
  // of 1.
  code.op(kOpSlotRef, variableTarget(cx, lexer, "a variable name"));
  // Skipped without a test, because compileStatement has already seen the "=" before rewinding.
  cx.next(lexer, kContextFunction);  // "="
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kOpOption1, 1);
  code.op(kStmtStore);
  cx.emit(code);
}

// The lexer must stand at the start of the expression: at the name for a plain call, behind the
// sign for "= expression".
void compileCallStatement(Compilation& cx, Lexer& lexer) {
  Code code;
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kStmtEvaluateAndDiscard);
  cx.emit(code);
}

}  // namespace quorix
