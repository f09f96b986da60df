// @ row, col SAY, TYPE, CLEAR, SET ALTERNATE and the output switches,
// EJECT and BEEP.
#include "compiler/database_rules.h"
#include "compiler/directory_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/get_rules.h"
#include "compiler/keyboard_rules.h"
#include "compiler/menu_rules.h"
#include "compiler/procedure_files.h"
#include "compiler/rule_helpers.h"
#include "compiler/setting_rules.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// Setting numbers of the SET option statement.
constexpr int kSettingAlternate = 2;
constexpr int kSettingConsole = 17;
constexpr int kSettingDevice = 31;
constexpr int kSettingMemowidth = 32;
constexpr int kSettingPrint = 35;
constexpr int kSettingDecimals = 25;
constexpr int kSettingDateFormat = 30;

// SET switches that take ON or OFF, with their setting numbers.
struct SwitchSetting {
  int clause;
  int setting;
  const char* name;
};
// compileSet tries these before its other clauses. The name serves only the error message of
// onOrOff, so a new plain switch needs just a row here.
constexpr SwitchSetting kSwitchSettings[] = {
    {kClauseExact, 12, "SET EXACT"},       {kClauseConfirm, 16, "SET CONFIRM"},
    {kClauseUnique, 18, "SET UNIQUE"},     {kClauseCentury, 22, "SET CENTURY"},
    {kClauseDeleted, 26, "SET DELETED"},   {kClauseFixed, 27, "SET FIXED"},
    {kClauseSoftseek, 39, "SET SOFTSEEK"}, {kClauseBell, 43, "SET BELL"},
    {kClauseBusy, 51, "SET BUSY"},         {kClauseCaret, 49, "SET CARET"},
};

// SET DATE keywords and their format numbers.
struct DateFormatName {
  int clause;
  int format;
};
constexpr DateFormatName kDateFormats[] = {
    {kClauseAmerican, 0}, {kClauseBritish, 1}, {kClauseFrench, 1},
    {kClauseAnsi, 3},     {kClauseItalian, 4}, {kClauseGerman, 5},
};

}  // namespace

// Reads ON as 1 and OFF as 0. On anything else the next token is read only to describe it, and
// cx.fail must not return, as no value follows it.
int onOrOff(Compilation& cx, Lexer& lexer, const char* after) {
  if (cx.clause(lexer, kClauseOn)) return 1;
  if (cx.clause(lexer, kClauseOff)) return 0;
  cx.next(lexer, kContextClause);
  cx.fail(lexer.start(),
          std::string("expected ON or OFF after ") + after + " before " + cx.describe(lexer));
}

// For a value known at compile time. The value goes into option word 1 and the setting's number is
// pushed. Callers that pass onOrOff() as the value have it read before this body runs, so
// expectEnd checks what follows ON or OFF.
void emitSetting(Compilation& cx, Lexer& lexer, int setting, int value) {
  cx.expectEnd(lexer);
  Code code;
  code.op(kOpOption1, value);
  code.op(kOpInt, setting);
  code.op(kStmtSetOption);
  cx.emit(code);
}

namespace {

// SET ALTERNATE TO [file] | ON | OFF.
void setAlternate(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseTo)) {
    emitSetting(cx, lexer, kSettingAlternate, onOrOff(cx, lexer, "SET ALTERNATE"));
    return;
  }
  Code code;
  // Looks ahead for the end of the line, since compileFileOperand would otherwise be asked to read
  // a name that is not there.
  cx.next(lexer, kContextClause);
  const bool closeOnly = lexer.atTrueEnd();
  lexer.pushBack();
  if (closeOnly) {
    // No file: the alternate file is closed.
    code.op(kOpStr, cx.program.string(""));
    code.op(kClFileRaw);
  } else {
    compileFileOperand(cx, lexer, code, "a file name");
    code.op(kClFileTxt);
  }
  cx.expectEnd(lexer);
  code.op(kStmtSetAlternate);
  cx.emit(code);
}

}  // namespace

// @ row, col SAY value [PICTURE template] [PIXELS].
void compileAt(Compilation& cx, Lexer& lexer) {
  // Row and column are compiled first for all forms. GET and the forms that are neither GET nor
  // SAY are then handed the code with the position already in it; only SAY is finished here.
  Code code;
  compileExpression(cx, lexer, code);
  cx.next(lexer, kContextFunction);
  if (!lexer.isChar(','))
    cx.fail(lexer.start(), "expected ',' between row and column before " + cx.describe(lexer));
  compileExpression(cx, lexer, code);
  code.op(kStmtPosition);
  // The index of the position opcode just added. PIXELS is read only after the value, so the word
  // is replaced afterwards through this index.
  const size_t position = code.words.size() - 1;
  if (cx.clause(lexer, kClauseGet)) {
    compileGetClauses(cx, lexer, code, false);
    return;
  }
  if (!cx.clause(lexer, kClauseSay)) {
    compileAtScreenForm(cx, lexer, code);
    return;
  }
  // The value is compiled apart because PICTURE is written after it but has to come before it in
  // the code. The order is row, column, position, template, value, SAY.
  Code value;
  compileExpression(cx, lexer, value);
  if (cx.clause(lexer, kClausePicture)) {
    compileExpression(cx, lexer, code);
    code.op(kClText2);
    code.op(kOpOption1, kOptionPicture);
  }
  // The row and column are a pixel position for the text.
  if (takeWord(cx, lexer, "PIXELS")) code.words[position] = kStmtPositionRequest;
  // A GET after the SAY is a statement of its own at the cursor the SAY
  // leaves.
  const bool get = cx.clause(lexer, kClauseGet);
  // With a GET following, the rest of the line belongs to it, so the end is not checked here.
  if (!get) cx.expectEnd(lexer);
  code.append(value);
  code.op(kStmtSay);
  // The SAY is emitted before the GET is compiled, so that the two statements run in the order
  // they are written.
  cx.emit(code);
  if (get) {
    Code next;
    compileGetClauses(cx, lexer, next, true);
  }
}

// TYPE file [TO PRINTER].
void compileType(Compilation& cx, Lexer& lexer) {
  Code code;
  compileFileOperand(cx, lexer, code, "a file name");
  int option = 0;
  if (cx.clause(lexer, kClauseTo)) {
    expectClause(cx, lexer, kClausePrinter, "PRINTER", "TO");
    option = kOptionToPrinter;
  }
  cx.expectEnd(lexer);
  // Turns the name into a text file operand before the option word is set; the file name is the
  // only value the statement gets.
  code.op(kClFileTxt);
  code.op(kOpOption1, option);
  code.op(kStmtType);
  cx.emit(code);
}

// CLEAR, CLEAR SCREEN, CLEAR GETS, CLEAR MEMORY, CLEAR ALL.
void compileClear(Compilation& cx, Lexer& lexer) {
  // The typeahead form is tried first and returns true when it has compiled the statement.
  if (compileClearTypeahead(cx, lexer)) return;
  // What a bare CLEAR does; the words tested below replace it.
  int option = kClearGetsAndScreen;
  if (cx.clause(lexer, kClauseAll)) {
    cx.expectEnd(lexer);
    // CLEAR ALL has an opcode of its own and takes no option.
    emitOpcode(cx, kStmtClearAll);
    return;
  }
  if (cx.clause(lexer, kClauseScreen))
    option = kClearScreen;
  else if (cx.clause(lexer, kClauseGets))
    option = kClearGets;
  else if (cx.clause(lexer, kClauseMemory))
    option = kClearMemory;
  // Checks for the end by hand rather than with expectEnd, so that an unknown word gets the "not
  // supported" answer. The token is pushed back first, as notSupported is given the lexer.
  cx.next(lexer, kContextClause);
  if (!lexer.atTrueEnd()) {
    lexer.pushBack();
    notSupported(cx, lexer, "CLEAR");
  }
  Code code;
  code.op(kOpOption1, option);
  code.op(kStmtClear);
  cx.emit(code);
}

// SET name TO expression: the value popped into option word 1.
void emitSettingExpression(Compilation& cx, Lexer& lexer, int setting, const char* after) {
  // The counterpart of emitSetting for a value worked out at run time.
  expectClause(cx, lexer, kClauseTo, "TO", after);
  Code code;
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  // The pop must come before the setting's number is pushed, or it would take that number instead
  // of the value.
  code.op(kClPopOption1);
  code.op(kOpInt, setting);
  code.op(kStmtSetOption);
  cx.emit(code);
}

// SET ALTERNATE, CONSOLE, PRINT, DEVICE and MEMOWIDTH; the ON/OFF switches
// of the setting table; SET DECIMALS TO and SET DATE.
void compileSet(Compilation& cx, Lexer& lexer) {
  // Tries one form after another. A clause test that fails leaves the lexer in place, so the next
  // test sees the same word; once a word has matched, its branch either compiles the statement or
  // fails. The helpers further down that return a bool do so to say whether they took the
  // statement, and what none of them takes ends in notSupported.
  for (const SwitchSetting& s : kSwitchSettings)
    if (cx.clause(lexer, s.clause))
      return emitSetting(cx, lexer, s.setting, onOrOff(cx, lexer, s.name));
  if (cx.clause(lexer, kClauseDecimals))
    return emitSettingExpression(cx, lexer, kSettingDecimals, "SET DECIMALS");
  if (cx.clause(lexer, kClauseDate)) {
    cx.clause(lexer, kClauseTo);  // SET DATE [TO] name
    // BRITISH and FRENCH share format 1. Each name must end the statement, which emitSetting
    // checks.
    for (const DateFormatName& f : kDateFormats)
      if (cx.clause(lexer, f.clause)) return emitSetting(cx, lexer, kSettingDateFormat, f.format);
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(),
            "expected AMERICAN, ANSI, BRITISH, FRENCH, GERMAN or ITALIAN "
            "after SET DATE before " +
                cx.describe(lexer));
  }
  if (cx.clause(lexer, kClauseAlternate)) return setAlternate(cx, lexer);
  if (cx.clause(lexer, kClauseConsole))
    return emitSetting(cx, lexer, kSettingConsole, onOrOff(cx, lexer, "SET CONSOLE"));
  if (cx.clause(lexer, kClausePrint))
    return emitSetting(cx, lexer, kSettingPrint, onOrOff(cx, lexer, "SET PRINT"));
  if (cx.clause(lexer, kClausePrinter)) {
    // SET PRINTER TO names a target, while SET PRINTER ON | OFF is the same setting as SET PRINT.
    if (cx.clause(lexer, kClauseTo)) return compilePrinterTarget(cx, lexer);
    return emitSetting(cx, lexer, kSettingPrint, onOrOff(cx, lexer, "SET PRINTER"));
  }
  if (cx.clause(lexer, kClauseDevice)) {
    expectClause(cx, lexer, kClauseTo, "TO", "SET DEVICE");
    // The device setting is 1 for the printer and 0 for the screen.
    if (cx.clause(lexer, kClausePrinter)) return emitSetting(cx, lexer, kSettingDevice, 1);
    if (cx.clause(lexer, kClauseScreen)) return emitSetting(cx, lexer, kSettingDevice, 0);
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(),
            "expected PRINTER or SCREEN after SET DEVICE TO before " + cx.describe(lexer));
  }
  if (cx.clause(lexer, kClauseFont)) return compileSetFont(cx, lexer);
  if (takeWord(cx, lexer, "PUSHBUTTON")) return compileSetPushButton(cx, lexer);
  // SET MENU ON | OFF is declined here with the lexer put back before MENU, so the handlers below
  // still see the whole statement.
  if (compileSetMenuEntry(cx, lexer)) return;
  if (cx.clause(lexer, kClauseMemowidth))
    return emitSettingExpression(cx, lexer, kSettingMemowidth, "SET MEMOWIDTH");
  if (compileDatabaseSet(cx, lexer)) return;
  if (compileDirectorySet(cx, lexer)) return;
  if (compileProcedureSet(cx, lexer)) return;
  if (compileSettingWord(cx, lexer)) return;
  notSupported(cx, lexer, "SET");
}

// EJECT takes no operands, so the end of the line is checked before the bare opcode is emitted.
void compileEject(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtEject);
}

void compileBeep(Compilation& cx, Lexer& lexer) {
  cx.expectEnd(lexer);
  emitOpcode(cx, kStmtBeep);
}

}  // namespace quorix
