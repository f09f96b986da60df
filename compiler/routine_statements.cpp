// PROCEDURE and FUNCTION, PARAMETERS, RETURN, DO name, the ON routines,
// RETRY and QUIT.
#include <utility>

#include "compiler/expression_compiler.h"
#include "compiler/macro_text.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "compiler/text_operands.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"
#include "language/keywords.h"

namespace quorix {
namespace {

constexpr Keyword kLabelWord[] = {{"LABEL", 1}};
constexpr KeywordTable kOnKeyWords{kLabelWord, 1};

// The result is in canonical form, the same form collectRoutines uses for the keys of cx.routines.
std::string routineName(Compilation& cx, Lexer& lexer, const char* after) {
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), std::string("expected a routine name after ") + after);
  return canonicalName(lexer.text());
}

void beginRoutine(Compilation& cx, Lexer& lexer, const char* statement) {
  const size_t at = lexer.start();
  const std::string name = routineName(cx, lexer, statement);
  cx.expectEnd(lexer);
  // A header also ends whatever came before it, the main program included. This must happen while
  // cx.routine is still the old routine, because endModule looks at its kind to choose the closing
  // return.
  closeOpenBlocks(cx);
  endModule(cx);
  const Routine* r = cx.findRoutine(name);
  // The first pass stored the line and file of the definition it kept. Only a header at that very
  // place is that definition; the same name anywhere else is a repeat.
  if (!r || r->pos.line != cx.lineNumber() || r->file != cx.file) {
    // A second routine of one name: compile it, but nothing calls it.
    if (r) {
      std::string where = "line " + std::to_string(r->pos.line);
      if (r->file != cx.file && static_cast<size_t>(r->file) < cx.fileNames.size())
        where += " of " + cx.fileNames[static_cast<size_t>(r->file)];
      cx.error(cx.pos(at), "'" + name + "' is already defined at " + where);
    }
    cx.strayRoutines.push_back(
        Routine{name, kKindProcedure, 0, cx.pos(at), cx.program.newLabel(), cx.file});
    r = &cx.strayRoutines.back();
  }
  cx.routine = r;
  // Placed after the previous routine's closing return and before the module statement, so a call
  // enters at the module statement.
  cx.program.defineLabel(r->label);
  beginModule(cx, name);
}

}  // namespace

void beginModule(Compilation& cx, const std::string& name) {
  Code code;
  code.op(kOpStr, cx.program.string(name));
  code.op(kClModule);
  cx.emit(code);
}

// A FUNCTION that runs off its end gives .F., so its caller always finds
// a value.
void endModule(Compilation& cx) {
  Code code;
  // The value has to be pushed before the return that hands it over. An explicit RETURN at the end
  // of the text is not looked for, so this return may follow another one.
  if (cx.routine && cx.routine->kind == kKindFunction) code.op(kOpLogic, 0);
  code.op(kStmtReturn);
  cx.emit(code);
}

// The keyword passed on serves error messages only. For a registered routine, the kind comes from
// the entry made by the first pass.
void compileProcedure(Compilation& cx, Lexer& lexer) { beginRoutine(cx, lexer, "PROCEDURE"); }

void compileFunction(Compilation& cx, Lexer& lexer) { beginRoutine(cx, lexer, "FUNCTION"); }

// One statement per parameter, the last first: [OP_SLOTREF p][123].
void compileParameters(Compilation& cx, Lexer& lexer) {
  std::vector<int> slots;
  std::vector<std::string> names;
  for (;;) {
    if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
      cx.fail(lexer.start(), "expected a parameter name before " + cx.describe(lexer));
    const std::string name = canonicalName(lexer.text());
    // Compared in canonical form, so two parameters that differ only after the tenth character
    // clash.
    for (const std::string& n : names)
      if (n == name) cx.fail(lexer.start(), "parameter '" + name + "' is named twice");
    const int slot = cx.program.variableSlot(lexer.text());
    if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a variable name");
    names.push_back(name);
    slots.push_back(slot);
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      break;
    }
  }
  cx.expectEnd(lexer);
  // PARAMETERS A, B emits B and then A. compileDoArguments pushes the arguments left to right, so
  // the last one is on top and is taken first.
  for (size_t i = slots.size(); i > 0; --i) {
    Code code;
    code.op(kOpSlotRef, slots[i - 1]);
    code.op(kStmtParameter);
    cx.emit(code);
  }
}

void compileReturn(Compilation& cx, Lexer& lexer) {
  // A null cx.routine means the main program, which, like a PROCEDURE, may not return a value.
  const bool inFunction = cx.routine && cx.routine->kind == kKindFunction;
  const size_t at = lexer.start();
  Code code;
  // Handled before the rules on values, so RETURN TO MASTER is accepted in a FUNCTION without one.
  if (cx.clause(lexer, kClauseTo)) {
    if (!cx.clause(lexer, kClauseMaster)) {
      cx.next(lexer, kContextClause);
      cx.fail(lexer.start(), "expected MASTER after RETURN TO");
    }
    cx.expectEnd(lexer);
    code.op(kOpOption1, kReturnToMaster);
    code.op(kStmtReturn);
    cx.emit(code);
    return;
  }
  // One token is read to see whether the statement ends here; if not, it is pushed back so that
  // compileExpression starts at it.
  cx.next(lexer, kContextFunction);
  if (lexer.atTrueEnd()) {
    if (inFunction) cx.fail(at, "a FUNCTION must RETURN a value");
    code.op(kStmtReturn);
    cx.emit(code);
    return;
  }
  lexer.pushBack();
  if (!inFunction)
    cx.fail(lexer.start(),
            cx.routine ? "a PROCEDURE returns no value" : "the main program returns no value");
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kStmtReturn);
  cx.emit(code);
}

namespace {

// DO arguments pushed by WITH, if any; the number of them.
int compileDoArguments(Compilation& cx, Lexer& lexer, Code& code) {
  int count = 0;
  if (!cx.clause(lexer, kClauseWith)) return 0;
  for (;;) {
    compileReferenceArgument(cx, lexer, code);
    ++count;
    cx.next(lexer, kContextFunction);
    if (!lexer.isChar(',')) {
      lexer.pushBack();
      return count;
    }
  }
}

// The blank-ended word at the lexer's position, as [at, end) of the line.
std::pair<size_t, size_t> nextWord(Compilation& cx, Lexer& lexer) {
  const std::string& text = cx.line().text;
  // Only looks at the raw text and leaves the lexer where it is, so the caller can still read the
  // word as a token. With nothing left on the line, at equals end.
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  size_t end = at;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '|') ++end;
  return {at, end};
}

// DO &name [WITH arguments]: the procedure or program file whose name the
// variable holds when the statement runs.
void compileDoMacro(Compilation& cx, Lexer& lexer) {
  const auto [at, end] = nextWord(cx, lexer);
  if (!holdsMacro(cx.line().text, at, end))
    cx.fail(at + 1, "the name after '&' must begin with a letter");
  // The name stands before the arguments in the source but must follow them in the code, so it is
  // compiled into a separate buffer and appended later.
  Code name;
  compileFileOperand(cx, lexer, name, "a routine name");
  Code code;
  // This count goes into the code unchecked, because which routine it belongs to is known only
  // when the statement runs.
  const int count = compileDoArguments(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kClOption3, kKindProcedure);
  code.append(name);
  code.op(kClLookUpRoutine);
  code.op(kClArgCount, count);
  code.op(kStmtDoRoutine);
  cx.emit(code);
}

}  // namespace

// DO name [WITH arguments]: a PROCEDURE by opcode 117; a FUNCTION as a
// user function whose value is dropped; any other name is another program
// file, which the lookup finds at run time.
void compileDoRoutine(Compilation& cx, Lexer& lexer) {
  // The raw word is examined first because a macro name needs its own path; routineName would
  // refuse anything but an identifier.
  const auto [at, end] = nextWord(cx, lexer);
  if (at < end && cx.line().text[at] == '&') return compileDoMacro(cx, lexer);
  const std::string name = routineName(cx, lexer, "DO");
  // Kept now because reading the arguments moves lexer.start(), and a wrong count is reported at
  // the name.
  const size_t nameAt = lexer.start();
  Code code;
  const int count = compileDoArguments(cx, lexer, code);
  cx.expectEnd(lexer);
  const Routine* r = cx.findRoutine(name);
  // A routine already registered has its argument count checked here. Any other name is noted in
  // cx.programFiles and looked up as a procedure, with no check of the count.
  if (r)
    checkArgumentCount(cx, *r, count, nameAt);
  else
    cx.programFiles.push_back(name);
  // The arguments are already in code, so the lookup and the count come after them.
  emitRoutineLookup(cx, code, r ? r->kind : kKindProcedure, name, count);
  if (r && r->kind == kKindFunction) {
    code.op(kClCallFunction);
    code.op(kStmtEvaluateAndDiscard);
  } else {
    code.op(kStmtDoRoutine);
  }
  cx.emit(code);
}

// Appends only the lookup of the routine; the caller adds the options and the statement opcode and
// emits the whole. Unlike DO, an unregistered name is an error here and does not stand for a
// program file.
void compileEventRoutine(Compilation& cx, Lexer& lexer, Code& code, const char* what,
                         const char* after) {
  const std::string name = routineName(cx, lexer, after);
  const size_t nameAt = lexer.start();
  const Routine* r = cx.findRoutine(name);
  if (!r)
    cx.fail(nameAt, std::string(what) + " " + after +
                        " needs a PROCEDURE or FUNCTION of this file; '" + name + "' is none");
  if (r->parameters > 0)
    cx.fail(nameAt, "'" + name + "' takes parameters, which " + what + " cannot pass");
  // The event entry holds an entry point alone, so nothing can be passed.
  if (cx.clause(lexer, kClauseWith))
    cx.fail(lexer.start(), std::string(what) + " " + after +
                               " cannot pass arguments (WITH): leave the values in " +
                               "PRIVATE or PUBLIC variables for the routine");
  cx.expectEnd(lexer);
  code.op(kClOption3, r->kind);
  code.op(kOpStr, cx.program.string(name));
  code.op(kClLookUpRoutine);
}

// ON KEY [LABEL] Fn [DO name], ON ESCAPE [DO name], ON ERROR [DO name].
// Without DO the routine is removed.
void compileOn(Compilation& cx, Lexer& lexer) {
  int variant;
  const char* what;
  cx.next(lexer, kContextClause);
  if (lexer.is(kTokenClause, kClauseKey)) {
    cx.next(lexer, kContextClause);
    // LABEL is skipped when present, so ON KEY LABEL F2 and ON KEY F2 read alike.
    if (lookupKeyword(kOnKeyWords, lexer.text(), static_cast<size_t>(lexer.length())))
      cx.next(lexer, kContextClause);
    const std::string key = lexer.text();
    // Stays 0 unless the word is F followed by digits alone, and the range test below then refuses
    // it. "F10" gives 10 and "F12" gives 12, which is out of range. At most three digits are
    // converted, so a long run of them cannot overflow stoi.
    int number = 0;
    if (key.size() >= 2 && key[0] == 'F' &&
        key.find_first_not_of("0123456789", 1) == std::string::npos)
      number = std::stoi(key.substr(1, 3));
    if (lexer.tokenClass() != kTokenIdentifier || number < 1 || number > 10)
      cx.fail(lexer.start(), "ON KEY needs a function key, F1 to F10, not " + cx.describe(lexer));
    // The ten keys use consecutive variants: F1 is kOnFirstFunctionKey itself and F10 is nine
    // above it.
    variant = kOnFirstFunctionKey + number - 1;
    what = "ON KEY";
  } else if (lexer.is(kTokenClause, kClauseEscape)) {
    variant = kOnEscape;
    what = "ON ESCAPE";
  } else if (lexer.is(kTokenClause, kClauseError)) {
    variant = kOnError;
    what = "ON ERROR";
  } else {
    cx.fail(lexer.start(), "ON " + lexer.raw() + " is not supported by this compiler yet");
  }
  Code code;
  if (cx.clause(lexer, kClauseDo)) {
    compileEventRoutine(cx, lexer, code, what, "DO");
    code.op(kOpOption1, variant);
    code.op(kOpOption2, kOnWithRoutine);
  } else {
    // Option 2 is left out here; its absence is what sets a removal apart from an installation for
    // the same variant.
    cx.expectEnd(lexer);
    code.op(kOpOption1, variant);
  }
  code.op(kStmtOn);
  cx.emit(code);
}

void compileRetry(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtRetry);
}

void compileQuit(Compilation& cx, Lexer& lexer) {
  // As with RETRY, the statement takes no operands, and anything left on the line is checked for
  // before the opcode is emitted.
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtQuit);
}

}  // namespace quorix
