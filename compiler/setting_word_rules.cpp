// The SET words beyond the output switches and the database settings: the
// rest of the setting table, SET COLOR, SET DELIMITERS, SET FORMAT, SET
// MESSAGE, SET HELP and SET PRINTER TO, and the words of older programs
// that mean nothing here (compiled to nothing, with a warning).
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "compiler/expression_compiler.h"
#include "compiler/macro_text.h"
#include "compiler/rule_helpers.h"
#include "compiler/setting_rules.h"
#include "compiler/statement_rules.h"
#include "compiler/text_operands.h"
#include "compiler/window_rules.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"
#include "language/keywords.h"

namespace quorix {
namespace {

constexpr int kSettingColor = 5;
constexpr int kSettingDelimiterSwitch = 6;

// ON variants that SET words compile to.
constexpr int kOnFormatRoutine = 14;
constexpr int kOnPrinterClose = 18;
constexpr int kOnMessage = 20;
constexpr int kOnPrinterTarget = 21;
constexpr int kOnHelpFile = 43;

// SET COLOR TO text: option word 1 says the colours are in text register
// 2; bare SET COLOR TO is (1, 0, 0), the display's default colours.
constexpr int kColorsFromText = -2;
constexpr int kDelimitersFromText = 2;
constexpr int kDelimitersDefault = 1;
constexpr int kDelimitersReset = 0;

enum class Form {
  kSwitch,       // SET word ON|OFF
  kValue,        // SET word TO n
  kIgnored,      // means nothing here
  kColor,        // SET COLOR
  kDelimiters,   // SET DELIMITERS ON|OFF, SET DELIMITERS TO [text|DEFAULT]
  kFormat,       // SET FORMAT TO [routine]
  kMessage,      // SET MESSAGE TO [text|row]
  kHelp,         // SET HELP TO [file]
  kFields,       // SET FIELDS ON|OFF (the field list of SET FIELDS TO is not here yet)
  kGraphArea,    // SET GRAPHAREA TO [t, l, b, r [PIXELS]]
  kImageSource,  // SET IMAGESOURCE TO [text]
};

struct WordRule {
  const char* name;
  Form form;
  int setting;
};

// Sorted by name (the keyword lookup searches it by halves and takes
// abbreviations of four characters or more).
constexpr WordRule kRules[] = {
    {"ADVISE", Form::kSwitch, 45},
    {"AUTOSAVE", Form::kIgnored, 0},
    {"BLOCKSIZE", Form::kIgnored, 0},
    {"BORDER", Form::kIgnored, 0},
    {"CARRY", Form::kIgnored, 0},
    {"CATALOG", Form::kIgnored, 0},
    {"CLOCK", Form::kIgnored, 0},
    {"COLOR", Form::kColor, kSettingColor},
    {"CURRENCY", Form::kIgnored, 0},
    {"DEBUG", Form::kIgnored, 0},
    {"DELIMITERS", Form::kDelimiters, kSettingDelimiterSwitch},
    {"DESIGN", Form::kIgnored, 0},
    {"DEVELOPMENT", Form::kIgnored, 0},
    {"DISPLAY", Form::kIgnored, 0},
    {"DOHISTORY", Form::kIgnored, 0},
    {"ECHO", Form::kSwitch, 19},
    {"ENCRYPTION", Form::kIgnored, 0},
    {"ESCAPE", Form::kIgnored, 0},
    {"EVENTMASK", Form::kValue, 47},
    {"EXCLUSIVE", Form::kIgnored, 0},
    {"FIELDS", Form::kFields, 23},
    {"FORMAT", Form::kFormat, kOnFormatRoutine},
    {"FRAME", Form::kSwitch, 44},
    {"FULLPATH", Form::kIgnored, 0},
    {"FUNCTION", Form::kIgnored, 0},
    {"GRAPHAREA", Form::kGraphArea, 28},
    {"HEADING", Form::kSwitch, 15},
    {"HELP", Form::kHelp, kOnHelpFile},
    {"HISTORY", Form::kIgnored, 0},
    {"HOURS", Form::kIgnored, 0},
    {"IBMFONT", Form::kSwitch, 48},
    {"IMAGESOURCE", Form::kImageSource, 32},
    {"INSTRUCT", Form::kIgnored, 0},
    {"INTENSITY", Form::kSwitch, 34},
    {"LIBRARY", Form::kIgnored, 0},
    {"LOCK", Form::kIgnored, 0},
    {"MARGIN", Form::kValue, 1},
    {"MARK", Form::kIgnored, 0},
    {"MENU", Form::kSwitch, 46},
    {"MESSAGE", Form::kMessage, kOnMessage},
    {"MOUSE", Form::kIgnored, 0},
    {"NEAR", Form::kSwitch, 39},
    {"ODOMETER", Form::kIgnored, 0},
    {"OPENMODE", Form::kValue, 0},
    {"PAGENO", Form::kValue, 4},
    {"PAUSE", Form::kIgnored, 0},
    {"PICTURES", Form::kSwitch, 52},
    {"POINT", Form::kIgnored, 0},
    {"PRECISION", Form::kIgnored, 0},
    {"PRINTFLAG", Form::kSwitch, 20},
    {"PROGRESS", Form::kSwitch, 13},
    {"REFRESH", Form::kIgnored, 0},
    {"REPROCESS", Form::kIgnored, 0},
    {"SAFETY", Form::kSwitch, 14},
    {"SCOREBOARD", Form::kSwitch, 33},
    {"SEPARATOR", Form::kIgnored, 0},
    {"SPACE", Form::kIgnored, 0},
    {"STATUS", Form::kSwitch, 21},
    {"STEP", Form::kIgnored, 0},
    {"STYLE", Form::kValue, 41},
    {"TALK", Form::kSwitch, 3},
    {"TITLE", Form::kIgnored, 0},
    {"TOPMARGIN", Form::kValue, 8},
    {"TRAP", Form::kIgnored, 0},
    {"TYPEAHEAD", Form::kValue, 50},
    {"VIEW", Form::kIgnored, 0},
    {"WINDOW", Form::kIgnored, 0},
    {"WRAP", Form::kIgnored, 0},
};

// The colour slots SET COLOR name TO n stores as given.
constexpr Keyword kColorSlotWords[] = {
    {"ENHANCED", 10}, {"ENHANCED2", 38}, {"ENHANCED3", 37}, {"SAY", 9}, {"STANDARD", 11},
};
constexpr KeywordTable kColorSlotTable{kColorSlotWords, std::size(kColorSlotWords)};

constexpr bool before(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

constexpr bool sortedByName() {
  for (size_t i = 1; i < std::size(kRules); ++i)
    if (!before(kRules[i - 1].name, kRules[i].name)) return false;
  return true;
}
static_assert(sortedByName(), "the SET words must stay sorted for the lookup");

const KeywordTable& wordTable() {
  static const auto words = [] {
    std::array<Keyword, std::size(kRules)> k{};
    for (size_t i = 0; i < k.size(); ++i) k[i] = {kRules[i].name, static_cast<int16_t>(i)};
    return k;
  }();
  static const KeywordTable table{words.data(), words.size()};
  return table;
}

void emitOn(Compilation& cx, Code& code, int variant, int option2) {
  code.op(kOpOption1, variant);
  if (option2) code.op(kOpOption2, option2);
  code.op(kStmtOn);
  cx.emit(code);
}

// True when nothing but the end of the statement follows.
bool atStatementEnd(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  const bool end = lexer.atTrueEnd();
  lexer.pushBack();
  return end;
}

// SET COLOR TO [colours], where the colours are written as they are
// (W+/B, N/W) or as a Character expression (a string, or in parentheses);
// SET COLOR STANDARD|SAY|ENHANCED|ENHANCED2|ENHANCED3 TO n stores one slot.
void compileColor(Compilation& cx, Lexer& lexer, size_t wordAt) {
  Code code;
  if (!cx.clause(lexer, kClauseTo)) {
    cx.next(lexer, kContextClause);
    if (lexer.is(kTokenClause, kClauseOn) || lexer.is(kTokenClause, kClauseOff)) {
      cx.warn(wordAt, "SET COLOR ON/OFF means nothing in this runtime; it is left out");
      cx.expectEnd(lexer);
      return;
    }
    const Keyword* slot = lookupKeyword(kColorSlotTable, lexer.text(), lexer.length());
    if (lexer.tokenClass() == kTokenEnd || !slot)
      cx.fail(lexer.start(),
              "expected TO, STANDARD, SAY, ENHANCED, ENHANCED2 or ENHANCED3 after SET COLOR "
              "before " +
                  cx.describe(lexer));
    const std::string after = "SET COLOR " + std::string(slot->name);
    return emitSettingExpression(cx, lexer, slot->code, after.c_str());
  }
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    code.op(kOpOption1, 1);
    code.op(kOpOption2, 0);
    code.op(kClOption3, 0);
  } else {
    const std::string& text = cx.line().text;
    size_t at = lexer.resume();
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const char first = at < text.size() ? text[at] : 0;
    if (first == '(' || first == '"' || first == '\'' || first == '[') {
      compileExpression(cx, lexer, code);
      cx.expectEnd(lexer);
    } else {
      // Colours kept in a variable are written `SET COLOR TO &colours`.
      const std::string colours = restOfStatement(cx, lexer);
      if (holdsMacro(text, at, at + colours.size()))
        compileMacroText(cx, at, at + colours.size(), code);
      else
        code.op(kOpStr, cx.program.string(colours));
    }
    code.op(kClText2);
    code.op(kOpOption1, kColorsFromText);
  }
  code.op(kOpInt, kSettingColor);
  code.op(kStmtSetOption);
  cx.emit(code);
}

// SET DELIMITERS ON|OFF; SET DELIMITERS TO [text | DEFAULT].
void compileDelimiters(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseTo))
    return emitSetting(cx, lexer, kSettingDelimiterSwitch, onOrOff(cx, lexer, "SET DELIMITERS"));
  Code code;
  int option = kDelimitersFromText;
  if (cx.clause(lexer, kClauseDefault)) {
    option = kDelimitersDefault;
  } else if (atStatementEnd(cx, lexer)) {
    option = kDelimitersReset;
  } else {
    compileExpression(cx, lexer, code);
  }
  cx.expectEnd(lexer);
  code.op(kOpOption1, option);
  code.op(kStmtSetDelimiters);
  cx.emit(code);
}

// SET FORMAT TO [routine]: the routine READ runs to place its GETs.
void compileFormat(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "SET FORMAT");
  Code code;
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    return emitOn(cx, code, kOnFormatRoutine, 0);
  }
  compileEventRoutine(cx, lexer, code, "SET FORMAT", "TO");
  emitOn(cx, code, kOnFormatRoutine, kOnWithRoutine);
}

// SET word TO [value]: the ON variant with option word 2 = 1 and the value,
// or 0 and nothing.
void compileOptionalValue(Compilation& cx, Lexer& lexer, int variant, const char* after) {
  expectClause(cx, lexer, kClauseTo, "TO", after);
  Code code;
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    return emitOn(cx, code, variant, 0);
  }
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  emitOn(cx, code, variant, 1);
}

// SET MESSAGE TO [text | row]: a text for the message line, or the row it
// is shown on; without an operand the message goes.
void compileMessage(Compilation& cx, Lexer& lexer) {
  compileOptionalValue(cx, lexer, kOnMessage, "SET MESSAGE");
}

// SET HELP TO [file]; SET HELP ON|OFF means nothing here.
void compileHelp(Compilation& cx, Lexer& lexer, size_t wordAt) {
  if (!cx.clause(lexer, kClauseTo)) {
    onOrOff(cx, lexer, "SET HELP");
    cx.expectEnd(lexer);
    cx.warn(wordAt, "SET HELP ON/OFF means nothing in this runtime; it is left out");
    return;
  }
  Code code;
  if (atStatementEnd(cx, lexer)) {
    code.op(kOpStr, cx.program.string(""));
  } else {
    compileTextOperand(cx, lexer, code, "a file name");
  }
  cx.expectEnd(lexer);
  code.op(kClFileRaw);
  emitOn(cx, code, kOnHelpFile, 0);
}

// SET GRAPHAREA TO top, left, bottom, right [PIXELS]; SET GRAPHAREA TO
// puts it back to the output window's client area.
void compileGraphArea(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClauseTo, "TO", "SET GRAPHAREA");
  Code code;
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    return emitOn(cx, code, kOnGraphArea, kGraphAreaZero);
  }
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      cx.next(lexer, kContextFunction);
      if (!lexer.isChar(','))
        cx.fail(lexer.start(), "expected four numbers: top, left, bottom, right");
    }
    compileExpression(cx, lexer, code);
  }
  const bool pixels = takeWord(cx, lexer, "PIXELS");
  cx.expectEnd(lexer);
  emitOn(cx, code, kOnGraphArea, pixels ? kGraphAreaPixels : 0);
}

// SET IMAGESOURCE TO [text]: where "Get Image" takes a picture from.
void compilePictureSource(Compilation& cx, Lexer& lexer) {
  compileOptionalValue(cx, lexer, kOnPictureSource, "SET IMAGESOURCE");
}

}  // namespace

void compilePrinterTarget(Compilation& cx, Lexer& lexer) {
  Code code;
  if (atStatementEnd(cx, lexer)) {
    cx.expectEnd(lexer);
    return emitOn(cx, code, kOnPrinterClose, 0);
  }
  compileTextOperand(cx, lexer, code, "a printer");
  cx.expectEnd(lexer);
  emitOn(cx, code, kOnPrinterTarget, 0);
}

bool compileSettingWord(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextClause);
  const Keyword* word = lexer.tokenClass() == kTokenClause ||
                                lexer.tokenClass() == kTokenIdentifier ||
                                lexer.tokenClass() == kTokenFunction
                            ? lookupKeyword(wordTable(), lexer.text(), lexer.length())
                            : nullptr;
  if (!word) {
    lexer.pushBack();
    return false;
  }
  const WordRule& rule = kRules[word->code];
  const size_t wordAt = lexer.start();
  const std::string name = std::string("SET ") + rule.name;
  switch (rule.form) {
    case Form::kSwitch:
      emitSetting(cx, lexer, rule.setting, onOrOff(cx, lexer, name.c_str()));
      break;
    case Form::kValue: emitSettingExpression(cx, lexer, rule.setting, name.c_str()); break;
    case Form::kIgnored:
      restOfStatement(cx, lexer);
      cx.warn(wordAt, name + " means nothing in this runtime; it is left out");
      break;
    case Form::kColor: compileColor(cx, lexer, wordAt); break;
    case Form::kDelimiters: compileDelimiters(cx, lexer); break;
    case Form::kFormat: compileFormat(cx, lexer); break;
    case Form::kMessage: compileMessage(cx, lexer); break;
    case Form::kHelp: compileHelp(cx, lexer, wordAt); break;
    case Form::kGraphArea: compileGraphArea(cx, lexer); break;
    case Form::kImageSource: compilePictureSource(cx, lexer); break;
    case Form::kFields:
      if (cx.clause(lexer, kClauseTo)) {
        lexer.pushBack();
        notSupported(cx, lexer, name);
      }
      emitSetting(cx, lexer, rule.setting, onOrOff(cx, lexer, name.c_str()));
      break;
  }
  return true;
}

}  // namespace quorix
