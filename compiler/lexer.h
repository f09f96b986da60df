// The compiler's view of the shared tokenizer: one statement's text, read
// token by token in the keyword context the parser asks for, with byte
// offsets for diagnostics. Expressions are read by the shared expression
// compiler on the same tokenizer (beginExternal / endExternal).
#pragma once
#include <cstddef>
#include <string>

#include "language/tokenizer.h"

namespace quorix {

class Lexer {
 public:
  // `text` must outlive the lexer.
  explicit Lexer(const std::string& text);

  // Reads the next token, looking identifiers up in `context`. A string or
  // date literal not closed on its line raises (see RaisedErrorScope).
  int next(KeywordContext context);
  // The next next() reads the current token again (in any context).
  void pushBack() { resumeAt_ = start_; }

  int tokenClass() const { return class_; }
  int value() const { return tokenizer_.value(); }
  const char* text() const { return tokenizer_.text(); }
  int length() const { return tokenizer_.length(); }
  // Byte offsets into the statement text: where the token starts and ends.
  size_t start() const { return start_; }
  size_t end() const { return end_; }
  // The source bytes of the current token (before upper-casing).
  std::string raw() const {
    size_t n = end_ > start_ ? end_ - start_ : (start_ < text_.size() ? 1 : 0);
    return text_.substr(start_, n);
  }

  // Where the next read starts (after the blanks that follow an
  // identifier), for look-ahead; reset() goes back there.
  size_t resume() const { return resumeAt_; }
  void reset(size_t offset) { resumeAt_ = offset; }
  // The character the next read starts at.
  char following() const { return resumeAt_ < text_.size() ? text_[resumeAt_] : 0; }
  // The character right after the current token (no blanks skipped).
  char adjacent() const { return end_ < text_.size() ? text_[end_] : 0; }

  // Hands the tokenizer to the expression compiler at the next token, and
  // takes it back with the token that ended the expression unread.
  Tokenizer& beginExternal();
  const Tokenizer& tokenizer() const { return tokenizer_; }
  void endExternal();
  // The start of the token the tokenizer read last (for errors raised
  // while it was reading).
  size_t tokenizerOffset() const;

  bool is(int cls, int value) const { return class_ == cls && this->value() == value; }
  bool isChar(char c) const { return class_ == kTokenCharacter && value() == c; }
  bool atEnd() const { return class_ == kTokenEnd; }
  // True at the end of the text, false at a "|" that merely ends the
  // shared tokenizer's view of it.
  bool atTrueEnd() const { return class_ == kTokenEnd && text_[start_] != '|'; }

 private:
  const std::string& text_;
  Tokenizer tokenizer_;
  int class_ = kTokenEnd;
  size_t start_ = 0;
  size_t end_ = 0;
  size_t resumeAt_ = 0;
};

}  // namespace quorix
