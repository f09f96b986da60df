// PUBLIC, PRIVATE, RELEASE, DECLARE / DIMENSION, INC, DEC, SAVE, RESTORE,
// LIST / DISPLAY MEMORY and assignments to array elements.
#include <cctype>

#include "compiler/database_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/graphics_rules.h"
#include "compiler/macro_targets.h"
#include "compiler/menu_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// Shared by the name lists and the INC / DEC lists. Both error texts spell the number out, so they
// change with it.
constexpr int kListMax = 128;

// The number of dimensions compileDeclare recorded for the name, 1 or 2, or 0 when no DECLARE of
// it has been compiled so far.
int declaredDimensions(const Compilation& cx, const std::string& name) {
  auto it = cx.arrays.find(canonicalName(name));
  return it == cx.arrays.end() ? 0 : it->second;
}

// A name of a list: its slot.
int listedVariable(Compilation& cx, Lexer& lexer, const char* statement) {
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), std::string("expected a variable name after ") + statement + " before " +
                               cx.describe(lexer));
  const int slot = cx.program.variableSlot(lexer.text());
  if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a variable name");
  return slot;
}

// PUBLIC / PRIVATE / RELEASE a, b, ...: the slots, then their count.
void nameList(Compilation& cx, Lexer& lexer, int opcode, const char* statement) {
  Code code;
  int count = 0;
  // Kept from before the first name, so that the error for a list that is too long points at the
  // start of the list.
  const size_t at = lexer.resume();
  do {
    code.op(kOpSlotRef, listedVariable(cx, lexer, statement));
    if (++count > kListMax) cx.fail(at, "more than 128 names in one list");
  } while (nextIsComma(cx, lexer));
  cx.expectEnd(lexer);
  code.op(kOpInt, count);
  code.op(opcode);
  cx.emit(code);
}

// [ALL] LIKE skeleton | [ALL] EXCEPT skeleton: the skeleton's items and
// the selection.
int selection(Compilation& cx, Lexer& lexer, Code& skeleton) {
  // LIKE and EXCEPT leave the skeleton's items in `skeleton`; with neither, nothing is added to it
  // and the selection alone tells the statement what to take.
  if (cx.clause(lexer, kClauseLike)) {
    compileTextOperand(cx, lexer, skeleton, "a skeleton");
    return kSelectLike;
  }
  if (cx.clause(lexer, kClauseExcept)) {
    compileTextOperand(cx, lexer, skeleton, "a skeleton");
    return kSelectExcept;
  }
  return kSelectAll;
}

// Reads the bracketed subscripts after an array name and appends one value for each dimension. Too
// few and too many fail in different places: with two dimensions `a[1]` stops at the missing
// comma, while with one dimension `a[1, 2]` stops at the check for the closing bracket.
void subscripts(Compilation& cx, Lexer& lexer, const std::string& name, int dimensions, Code& out) {
  const bool bracket = lexer.following() == '[';
  // The opening bracket is skipped by position, not read as a token, so the first expression
  // starts right after it.
  lexer.reset(lexer.resume() + 1);
  for (int i = 0; i < dimensions; ++i) {
    if (i > 0 && !nextIsComma(cx, lexer)) {
      // nextIsComma has only looked; the token is read here so that the message can point at it
      // and describe it.
      cx.next(lexer, kContextFunction);
      cx.fail(lexer.start(), "'" + name + "' takes " + std::to_string(dimensions) +
                                 " subscripts: expected ',' before " + cx.describe(lexer));
    }
    compileExpression(cx, lexer, out);
  }
  cx.next(lexer, kContextFunction);
  // The lexer gives ']' as a plain character but ')' as an arithmetic symbol, hence the two tests.
  // The closing form must match the opening one.
  const bool closed = bracket ? lexer.isChar(']') : lexer.is(kTokenArithmetic, kSymClose);
  if (!closed)
    cx.fail(lexer.start(), std::string("expected '") + (bracket ? "]" : ")") + "' after the " +
                               "subscripts of '" + name + "' before " + cx.describe(lexer));
}

// INC and DEC: the items of all targets come first, then their count in option word 1, then the
// opcode. A target may be an array element or a macro name, which nameList does not accept.
void targetList(Compilation& cx, Lexer& lexer, int opcode) {
  Code code;
  int count = 0;
  const size_t at = lexer.resume();
  do {
    compileVariableTarget(cx, lexer, code);
    if (++count > kListMax) cx.fail(at, "more than 128 names in one list");
  } while (nextIsComma(cx, lexer));
  cx.expectEnd(lexer);
  code.op(kOpOption1, count);
  code.op(opcode);
  cx.emit(code);
}

// LIST / DISPLAY MEMORY [TO PRINTER].
// After LIST MEMORY or DISPLAY MEMORY.
void listMemory(Compilation& cx, Lexer& lexer) {
  int option = 0;
  if (cx.clause(lexer, kClauseTo)) {
    if (!cx.clause(lexer, kClausePrinter)) {
      cx.next(lexer, kContextClause);
      cx.fail(lexer.start(), "expected PRINTER after TO before " + cx.describe(lexer));
    }
    // TO is accepted only with PRINTER after it, so the option stays 0 just when there is no TO
    // clause.
    option = kOptionToPrinter;
  }
  cx.expectEnd(lexer);
  Code code;
  code.op(kOpOption1, option);
  code.op(kStmtListMemory);
  cx.emit(code);
}

}  // namespace

// Expects the name to be the lexer's current token and looks at the character after it, reading
// nothing.
bool startsArrayElement(const Compilation& cx, const Lexer& lexer) {
  const char f = lexer.following();
  if (f != '[' && f != '(') return false;
  // A statement keyword as an array name (LIST[1] = ...) only once declared.
  const bool declared = declaredDimensions(cx, lexer.text()) > 0;
  // An undeclared `x[1]` still counts as an element, so that compileVariableTarget can answer with
  // the DECLARE message. An undeclared `x(1)` does not count.
  return declared || (f == '[' && lexer.tokenClass() == kTokenIdentifier);
}

// Compiles one place to store into. A plain variable gives its slot reference, an element gives
// its subscripts and then the slot reference, and a macro target gives a name made at run time.
// The macro test comes first because it needs the target's text still unread.
void compileVariableTarget(Compilation& cx, Lexer& lexer, Code& out) {
  if (startsMacroTarget(cx, lexer)) {
    compileMacroTarget(cx, lexer, out);
    return;
  }
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected a variable name before " + cx.describe(lexer));
  const std::string name = lexer.text();
  const std::string raw = lexer.raw();
  const size_t at = lexer.start();
  const int slot = cx.program.variableSlot(name);
  if (slot < 0) cx.fail(at, "'" + raw + "' is not a variable name");
  // The name must still be the current token here, so nothing may be read between taking it and
  // this test.
  if (startsArrayElement(cx, lexer)) {
    const int dimensions = declaredDimensions(cx, name);
    if (dimensions == 0) cx.fail(at, "'" + raw + "' is not an array: DECLARE it first");
    subscripts(cx, lexer, raw, dimensions, out);
  } else if (cx.arrayDeclaredHere(canonicalName(name))) {
    // A bare array name is refused as a target; without this check the statement would compile as
    // a store to the variable itself.
    cx.fail(at, "'" + raw + "' is an array: name an element with its subscripts");
  }
  out.op(kOpSlotRef, slot);
}

// The target's items go below the value: `a[2] = 5` compiles to 2, the slot of a, 5, a target
// count of 1 and the store statement.
void compileElementAssignment(Compilation& cx, Lexer& lexer) {
  Code code;
  compileVariableTarget(cx, lexer, code);
  cx.next(lexer, kContextFunction);
  if (!lexer.is(kTokenRelation, kRelEqual))
    cx.fail(lexer.start(), "expected '=' before " + cx.describe(lexer));
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kOpOption1, 1);
  code.op(kStmtStore);
  cx.emit(code);
}

void compilePublic(Compilation& cx, Lexer& lexer) { nameList(cx, lexer, kStmtPublic, "PUBLIC"); }

// PRIVATE ALL [LIKE | EXCEPT] would hide names made by later statements
// too; the PRIVATE statement hides only the slots it is given.
void compilePrivate(Compilation& cx, Lexer& lexer) {
  // Taken before ALL is read, so the error points at ALL itself.
  const size_t at = lexer.resume();
  if (cx.clause(lexer, kClauseAll))
    cx.fail(at, "PRIVATE ALL is not supported: name the variables (PRIVATE a, b)");
  nameList(cx, lexer, kStmtPrivate, "PRIVATE");
}

// The object kinds are tried before the name list, so a word such as MENU after RELEASE is taken
// as a kind and not as a variable's name. What is left is either ALL with an optional skeleton or
// a list of names.
void compileRelease(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseWindow)) return compileReleaseWindow(cx, lexer);
  if (takeWord(cx, lexer, "PUSHBUTTON")) return compileReleasePushButton(cx, lexer);
  if (cx.clause(lexer, kClauseMenu)) return compileReleaseMenu(cx, lexer);
  if (!cx.clause(lexer, kClauseAll)) {
    nameList(cx, lexer, kStmtReleaseList, "RELEASE");
    return;
  }
  Code code;
  const int selected = selection(cx, lexer, code);
  cx.expectEnd(lexer);
  // For a plain RELEASE ALL there is no skeleton below this; the selection in option word 1 is
  // what tells the forms apart.
  code.op(kOpOption1, selected);
  code.op(kStmtReleaseAll);
  cx.emit(code);
}

// DECLARE name[rows [, columns]] [, ...]: one statement per array.
void compileDeclare(Compilation& cx, Lexer& lexer) {
  do {
    if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
      cx.fail(lexer.start(), "expected an array name before " + cx.describe(lexer));
    const std::string name = lexer.text();
    const std::string raw = lexer.raw();
    const size_t at = lexer.start();
    const int slot = cx.program.variableSlot(name);
    if (slot < 0) cx.fail(at, "'" + raw + "' is not a variable name");
    const char open = lexer.following();
    if (open != '[' && open != '(')
      cx.fail(at, "expected the size of '" + raw + "' in [ ] after its name");
    // Steps over the opening bracket by position, as for subscripts.
    lexer.reset(lexer.resume() + 1);
    Code code;
    compileExpression(cx, lexer, code);
    // A comma here can only mean a second size, since the bracket is still open. The commas
    // between arrays are read by the loop's condition after the bracket has closed.
    const bool twoDimensions = nextIsComma(cx, lexer);
    if (twoDimensions) compileExpression(cx, lexer, code);
    cx.next(lexer, kContextFunction);
    const bool closed = open == '[' ? lexer.isChar(']') : lexer.is(kTokenArithmetic, kSymClose);
    if (!closed)
      cx.fail(lexer.start(), "an array has one or two dimensions: expected '" +
                                 std::string(open == '[' ? "]" : ")") + "' before " +
                                 cx.describe(lexer));
    code.op(kOpSlotRef, slot);
    code.op(kOpOption1, twoDimensions ? kOptionTwoDimensions : 0);
    code.op(kStmtDeclare);
    // Emitted inside the loop, so `DECLARE a[3], b[2, 4]` gives two statements, with one size
    // value in the first and two in the second.
    cx.emit(code);
    // Statements compiled later take the number of subscripts from here, so an array has to be
    // declared earlier in the compiled text than its elements are used. Declaring the name again
    // replaces the number.
    cx.arrays[canonicalName(name)] = twoDimensions ? 2 : 1;
    // Unlike the number of dimensions, the declaring routines add up: each routine with a DECLARE
    // of the name is kept.
    cx.arrayDeclarers[canonicalName(name)].insert(cx.routine);
  } while (nextIsComma(cx, lexer));
  cx.expectEnd(lexer);
}

void compileInc(Compilation& cx, Lexer& lexer) { targetList(cx, lexer, kStmtInc); }

void compileDec(Compilation& cx, Lexer& lexer) { targetList(cx, lexer, kStmtDec); }

// SAVE TO file [ALL LIKE skeleton | ALL EXCEPT skeleton]: the skeleton lies
// below the file name, which the clause item takes first.
void compileSave(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseTo)) {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected TO before " + cx.describe(lexer));
  }
  Code file;
  compileFileOperand(cx, lexer, file, "a file name");
  Code code;
  // The result is dropped because ALL changes nothing: `LIKE x*` and `ALL LIKE x*` compile alike,
  // and with neither LIKE nor EXCEPT the selection is everything.
  cx.clause(lexer, kClauseAll);
  const int selected = selection(cx, lexer, code);
  cx.expectEnd(lexer);
  code.append(file);
  code.op(kClFileMem);
  code.op(kOpOption1, selected);
  code.op(kStmtSave);
  cx.emit(code);
}

// RESTORE FROM file [ADDITIVE].
void compileRestore(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseFrom)) {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected FROM before " + cx.describe(lexer));
  }
  Code code;
  compileFileOperand(cx, lexer, code, "a file name");
  const bool additive = cx.clause(lexer, kClauseAdditive);
  cx.expectEnd(lexer);
  code.op(kClFileMem);
  code.op(kOpOption1, additive ? kOptionAdditive : 0);
  code.op(kStmtRestore);
  cx.emit(code);
}

// The structure form gets the first try and returns true when it has compiled the statement;
// MEMORY comes next, and anything else lists records. The flag passed on is false for LIST and
// true for DISPLAY, while the MEMORY form is the same for both.
void compileList(Compilation& cx, Lexer& lexer) {
  if (compileListStructure(cx, lexer, false)) return;
  if (cx.clause(lexer, kClauseMemory)) return listMemory(cx, lexer);
  compileListRecords(cx, lexer, false);
}

void compileDisplay(Compilation& cx, Lexer& lexer) {
  if (compileListStructure(cx, lexer, true)) return;
  if (cx.clause(lexer, kClauseMemory)) return listMemory(cx, lexer);
  compileListRecords(cx, lexer, true);
}

// Looks up the rule of a statement that begins with an ordinary word. The result is null when no
// rule claims the word, so the caller must test it.
StatementRule wordStatementRule(const std::string& word) {
  // DIMENSION is DECLARE's other name; like keywords it may be cut to four
  // letters.
  static const std::string kDimension = "DIMENSION";
  // `dime` and `Dimens` are accepted in any case; `dim` is too short, and `dimensions` is longer
  // than the full word.
  if (word.size() >= 4 && word.size() <= kDimension.size()) {
    bool same = true;
    for (size_t i = 0; i < word.size() && same; ++i)
      same = std::toupper(static_cast<unsigned char>(word[i])) == kDimension[i];
    if (same) return compileDeclare;
  }
  if (StatementRule rule = bulkWordStatementRule(word)) return rule;
  if (StatementRule rule = graphicsWordStatementRule(word)) return rule;
  return nullptr;
}

}  // namespace quorix
