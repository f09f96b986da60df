// The tokenizer shared by everything that reads program text: the run-time
// expression compiler, the configuration reader, field lists, text commands
// and the source compiler.
//
// It reads a NUL-terminated text through a cursor, one token at a time, with
// one token of push-back. Identifiers are looked up in the keyword table of
// the current keyword context.
#pragma once
#include <cstdint>

namespace quorix {

enum TokenClass : int {
  kTokenString = 0,      // value: length
  kTokenNumber = 1,      // value: length
  kTokenLogical = 2,     // value: 0 false, 1 true
  kTokenArithmetic = 3,  // value: ArithmeticSymbol
  kTokenRelation = 4,    // value: RelationSymbol
  kTokenLogicWord = 5,   // value: LogicWord
  kTokenClause = 6,      // value: clause code
  kTokenIdentifier = 7,
  kTokenCharacter = 8,  // value: the character
  kTokenCommand = 9,    // value: command code, or a symbol's code
  kTokenDate = 10,      // text: what stands between the braces
  kTokenFunction = 11,  // value: function index
  kTokenMacro = 12,     // "&"
  kTokenCtrlZ = 253,
  kTokenEnd = 255,  // NUL, CR, LF, "|" or "&&"
};

enum ArithmeticSymbol : int {
  kSymPlus = 0,
  kSymMinus,
  kSymTimes,
  kSymDivide,
  kSymOpen,
  kSymClose,
  kSymBackslash,
  kSymPower,
  kSymDollar,
  kSymPercent,
};

enum RelationSymbol : int {
  kRelGreater = 0,
  kRelLess,
  kRelEqual,
  kRelNotEqual,
  kRelGreaterEqual,
  kRelLessEqual,
  kRelIn,
};

enum LogicWord : int { kLogicAnd = 0, kLogicOr, kLogicNot };

// Which keyword table identifiers are looked up in. After a successful
// lookup in kContextCommand (or kContextFirst) the context advances by one,
// so a command line's first word is a command and the rest are clauses.
enum KeywordContext : int {
  kContextFirst = 0,  // function table, then commands
  kContextCommand = 1,
  kContextClause = 2,
  kContextFunction = 3,
};

constexpr int kTokenTextMax = 255;

class Tokenizer {
 public:
  // Points the tokenizer at `text` and clears the push-back.
  void setSource(const char* text);
  // Reads the next token and returns its class.
  int next();
  // Makes the last token be read again by the next call of next().
  void unread();

  int tokenClass() const { return class_; }
  int value() const { return value_; }
  // The token's text (identifiers upper-cased; strings without their
  // delimiters), at most 255 characters.
  const char* text() const { return text_; }
  int length() const { return length_; }
  // Where the current token starts and where reading goes on.
  const char* tokenStart() const { return tokenStart_; }
  const char* cursor() const { return cursor_; }
  // Moves the cursor (for raw readers such as macro text); clears the
  // push-back.
  void setCursor(const char* p);
  // The character after the token's own text (before any blanks).
  char charAfterToken() const { return *tokenEnd_; }
  // The next character where reading goes on (blanks after an identifier
  // are already skipped).
  char nextChar() const { return *cursor_; }
  // Reads the current token again from its start, in the context then in
  // force.
  void rewind() { setCursor(tokenStart_); }

  KeywordContext context() const { return context_; }
  void setContext(KeywordContext c) { context_ = c; }
  // Logical input: a lone Y or N is a logical constant, and backslashes do
  // not continue identifiers.
  void setLogicalInput(bool on) { logicalInput_ = on; }

  // Raw macro text from the cursor on: blanks are skipped, then characters
  // are taken up to the end of text, a tab, a blank, "(", ")", "+", "," or
  // "|" (cut to 255 characters); inside "[...]" only the end of text stops
  // it, so subscripts come whole. Moves the cursor past them.
  void readMacroText(bool upper, char* out);

 private:
  void setText(const char* from, int count, bool upper);
  int finish(int cls, int value);
  void readNumber();
  int readIdentifier();
  int readDotted();
  int readString(char close);
  int readDate();
  int lookup(bool dotted);

  const char* source_ = "";
  const char* cursor_ = "";
  const char* tokenStart_ = "";
  bool pushedBack_ = false;
  bool logicalInput_ = false;
  KeywordContext context_ = kContextFunction;
  int class_ = kTokenEnd;
  int value_ = 0;
  int length_ = 0;
  char text_[kTokenTextMax + 1] = {};
  // The cursor after the last token, restored when it is read again.
  const char* afterToken_ = "";
  const char* tokenEnd_ = "";
};

bool isEndOfText(char c);

}  // namespace quorix
