/*
 * Cuts program text into classed tokens through one moving cursor. next() skips blanks, marks the
 * token's start and chooses a reader by the first character; the token's text goes to text_, and
 * finish() records class, value and end position. Names pass through lookup(), whose table follows
 * the keyword context, and a found keyword can move that context on. The source is not copied, so
 * it must stay alive and unchanged while tokens are read from it.
 */
#include "language/tokenizer.h"

#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "language/keywords.h"

namespace quorix {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
bool isLineEnd(char c) { return c == 0 || c == '\r' || c == '\n'; }

}  // namespace

// A bar ends the text between tokens and in macro text, but strings and dates test isLineEnd()
// instead, so "a|b" in quotes stays whole.
bool isEndOfText(char c) { return isLineEnd(c) || c == '|'; }

// A null text reads as an empty one. The keyword context and the logical-input switch keep their
// values, so a caller that needs others must set them.
void Tokenizer::setSource(const char* text) {
  source_ = cursor_ = tokenStart_ = afterToken_ = tokenEnd_ = text ? text : "";
  pushedBack_ = false;
  class_ = kTokenEnd;
  value_ = length_ = 0;
  text_[0] = 0;
}

// afterToken_ moves too; otherwise an unread() after this call would send reading back to the old
// place.
void Tokenizer::setCursor(const char* p) {
  cursor_ = afterToken_ = p;
  pushedBack_ = false;
}

// Only a flag is set, because class, value and text are still in place. There is one token of
// memory: a second call before next() changes nothing.
void Tokenizer::unread() { pushedBack_ = true; }

// Cuts silently at 255 characters. Numbers, names and dates rely on that, while their readers
// still move the cursor past the whole token.
void Tokenizer::setText(const char* from, int count, bool toUpper) {
  if (count < 0) count = 0;
  if (count > kTokenTextMax) count = kTokenTextMax;
  for (int i = 0; i < count; ++i) text_[i] = toUpper ? upper(from[i]) : from[i];
  text_[count] = 0;
  length_ = count;
}

// The cursor must already stand behind the token, since both end positions are taken from it.
int Tokenizer::finish(int cls, int value) {
  class_ = cls;
  value_ = value;
  afterToken_ = tokenEnd_ = cursor_;
  return cls;
}

int Tokenizer::next() {
  if (pushedBack_) {
    pushedBack_ = false;
    // The token keeps the class it was first given, even if the context has changed since;
    // rewind() is the way to have it looked up anew.
    cursor_ = afterToken_;
    return class_;
  }
  for (;;) {
    while (*cursor_ == ' ' || *cursor_ == '\t') ++cursor_;
    // Tested before "&&" below, which would take the mark for a comment and end the text. The loop
    // then skips blanks after the mark as well.
    if (std::strncmp(cursor_, "&&&", 3) == 0) {
      cursor_ += 3;
      continue;
    }
    break;
  }
  tokenStart_ = cursor_;
  text_[0] = 0;
  length_ = 0;
  const char c = *cursor_;
  // The cursor stays on the ending character, so further calls return kTokenEnd again.
  if (isEndOfText(c)) return finish(kTokenEnd, 0);
  if (c == 0x1A) {
    ++cursor_;
    return finish(kTokenCtrlZ, 0);
  }
  if (isDigit(c) || (c == '.' && isDigit(cursor_[1]))) {
    readNumber();
    return finish(kTokenNumber, length_);
  }
  if (isLetter(c)) return readIdentifier();
  if (c == '.') return readDotted();
  if (c == '"' || c == '\'') return readString(c);
  if (c == '[') return readString(']');
  if (c == '{') return readDate();
  if (c == '&') {
    // "&&" starts a comment that runs to the end of the text.
    if (cursor_[1] == '&') return finish(kTokenEnd, 0);
    ++cursor_;
    text_[0] = '&';
    text_[1] = 0;
    length_ = 1;
    return finish(kTokenMacro, 0);
  }
  // From here on *cursor_ is the character after the symbol, which decides between forms such as
  // ">" and ">=".
  ++cursor_;
  setText(tokenStart_, 1, false);
  // Runs while the arguments of finish() are evaluated, so the cursor is past the second character
  // before finish() records the end.
  auto two = [&](int value) {
    ++cursor_;
    setText(tokenStart_, 2, false);
    return value;
  };
  switch (c) {
    case '+': return finish(kTokenArithmetic, kSymPlus);
    case '-': return finish(kTokenArithmetic, kSymMinus);
    case '*':
      // "**" is the older spelling of "^".
      if (*cursor_ == '*') return finish(kTokenArithmetic, two(kSymPower));
      return finish(kTokenArithmetic, kSymTimes);
    case '/': return finish(kTokenArithmetic, kSymDivide);
    case '(': return finish(kTokenArithmetic, kSymOpen);
    case ')': return finish(kTokenArithmetic, kSymClose);
    case '\\': return finish(kTokenArithmetic, kSymBackslash);
    case '%': return finish(kTokenArithmetic, kSymPercent);
    case '^': return finish(kTokenArithmetic, kSymPower);
    case '$': return finish(kTokenArithmetic, kSymDollar);
    case '>':
      if (*cursor_ == '=') return finish(kTokenRelation, two(kRelGreaterEqual));
      return finish(kTokenRelation, kRelGreater);
    case '<':
      if (*cursor_ == '>') return finish(kTokenRelation, two(kRelNotEqual));
      if (*cursor_ == '=') return finish(kTokenRelation, two(kRelLessEqual));
      return finish(kTokenRelation, kRelLess);
    case '=': return finish(kTokenRelation, kRelEqual);
    case '#': return finish(kTokenRelation, kRelNotEqual);
    case '?':
      if (*cursor_ == '?') return finish(kTokenCommand, two(56));
      return finish(kTokenCommand, 42);
    case '!': return finish(kTokenCommand, 71);
    case ':': return finish(kTokenCommand, 117);
    case '@': return finish(kTokenCommand, 35);
    default: return finish(kTokenCharacter, static_cast<unsigned char>(c));
  }
}

// Takes digits and at most one point: "1.2.3" gives 1.2 and then .3. There is no exponent form, so
// "1E5" gives the number 1 and the name E5.
void Tokenizer::readNumber() {
  const char* p = cursor_;
  bool point = false;
  for (;;) {
    if (isDigit(*p)) {
      ++p;
    } else if (*p == '.' && !point && !isLetter(p[1])) {
      // "1.AND." is the number 1 followed by .AND.
      point = true;
      ++p;
    } else {
      break;
    }
  }
  setText(cursor_, static_cast<int>(p - cursor_), false);
  cursor_ = p;
}

int Tokenizer::readIdentifier() {
  const char* p = cursor_;
  for (;;) {
    char c = *p;
    if (isLetter(c) || isDigit(c) || c == '_' || c == ':') {
      ++p;
    } else if (c == '-' && p[1] == '>') {
      // The arrow belongs to the name: "A->B" is one token, while "A-B" gives A, a minus and B.
      p += 2;
    } else if (c == '\\' && !logicalInput_) {
      ++p;
    } else {
      break;
    }
  }
  setText(cursor_, static_cast<int>(p - cursor_), true);
  cursor_ = p;
  // Decided before the lookup, so a lone Y or N neither matches a keyword nor moves the context.
  if (logicalInput_ && length_ == 1 && (text_[0] == 'Y' || text_[0] == 'N'))
    return finish(kTokenLogical, text_[0] == 'Y' ? 1 : 0);
  while (*cursor_ == ' ' || *cursor_ == '\t') ++cursor_;
  // The blanks must be skipped by now, because lookup() checks for "(" at the cursor; "NAME ("
  // counts like "NAME(".
  const int cls = lookup(false);
  tokenEnd_ = p;  // the name's own end, before the blanks
  return cls;
}

int Tokenizer::lookup(bool dotted) {
  const size_t length = static_cast<size_t>(length_);
  switch (dotted ? kContextFunction : context_) {
    case kContextCommand:
      if (const Keyword* k = lookupKeyword(kCommandTable, text_, length)) {
        // Only a hit moves the context; after an unknown word the next one is still looked up as a
        // command.
        context_ = kContextClause;
        return finish(kTokenCommand, k->code);
      }
      break;
    case kContextClause:
      if (const Keyword* k = lookupKeyword(kClauseTable, text_, length))
        return finish(kTokenClause, k->code);
      break;
    default:
      if (const Keyword* k = lookupKeyword(kFunctionTable, text_, length)) {
        const int cls = keywordClass(k->code);
        // A function name is a function only when "(" follows; dotted words
        // name operators and constants, never functions.
        if (cls == kTokenFunction && (dotted || *cursor_ != '(')) break;
        if (!dotted && context_ == kContextFirst) context_ = kContextCommand;
        return finish(cls, keywordValue(k->code));
      }
      break;
  }
  // Reached when no entry matches or a function name was turned down; the context is unchanged.
  return finish(kTokenIdentifier, 0);
}

int Tokenizer::readDotted() {
  const char* p = cursor_ + 1;
  while (isLetter(*p)) ++p;
  const int letters = static_cast<int>(p - cursor_ - 1);
  // Without the closing point, ".AND" gives the character "." and the letters are left for the
  // next call.
  if (letters == 0 || *p != '.') {
    // Not a dotted word: the point stands alone.
    ++cursor_;
    setText(tokenStart_, 1, false);
    return finish(kTokenCharacter, '.');
  }
  setText(cursor_ + 1, letters, true);
  cursor_ = p + 1;
  if (letters == 1) {
    switch (text_[0]) {
      case 'F':
      case 'N': return finish(kTokenLogical, 0);
      case 'T':
      case 'Y': return finish(kTokenLogical, 1);
      default: break;
    }
  }
  // An unknown dotted word comes back as an identifier without its points.
  return lookup(true);
}

// The closing delimiter cannot be escaped, but other quotes may stand inside, as in "it's".
int Tokenizer::readString(char close) {
  const char* from = cursor_ + 1;
  const char* p = from;
  while (*p != close) {
    if (isLineEnd(*p)) raiseError(kErrUnclosedString);
    ++p;
  }
  // The token buffer holds the whole text or the literal is refused: a cut
  // would change the program's text without a word.
  if (p - from > kTokenTextMax)
    raiseErrorWithText(
        "a string literal holds at most 255 characters; this one has " + std::to_string(p - from),
        kErrExpressionTooLongOrDeep);
  setText(from, static_cast<int>(p - from), false);
  cursor_ = p + 1;
  return finish(kTokenString, length_);
}

// The text between the braces is not checked as a date here.
int Tokenizer::readDate() {
  const char* from = cursor_ + 1;
  const char* p = from;
  while (*p != '}') {
    if (isLineEnd(*p)) raiseError(kErrInvalidDate);
    ++p;
  }
  setText(from, static_cast<int>(p - from), false);
  cursor_ = p + 1;
  return finish(kTokenDate, 0);
}

// The buffer at out must hold kTokenTextMax + 1 bytes.
void Tokenizer::readMacroText(bool toUpper, char* out) {
  while (*cursor_ == ' ') ++cursor_;
  int n = 0;
  int subscripts = 0;  // "[" open: blanks and commas belong to the subscripts
  for (;;) {
    char c = *cursor_;
    if (isEndOfText(c)) break;
    if (c == '[') ++subscripts;
    // Lowered before the stop test, so "A[1, 2],B" yields "A[1, 2]": the inner comma and blank are
    // kept and the comma after "]" stops.
    if (c == ']' && subscripts > 0) --subscripts;
    if (subscripts == 0 && (c == '\t' || c == ' ' || c == '(' || c == ')' || c == '+' || c == ','))
      break;
    // Characters beyond the limit are dropped, but the cursor still passes them.
    if (n < kTokenTextMax) out[n++] = toUpper ? upper(c) : c;
    ++cursor_;
  }
  out[n] = 0;
  afterToken_ = cursor_;
  pushedBack_ = false;
}

}  // namespace quorix
