/*
 * Steps a tokenizer through one statement's text, with resumeAt_ as the position that links the
 * reads. next() and beginExternal() put the tokenizer there; next() and endExternal() store where
 * the following read must begin.
 */
#include "compiler/lexer.h"

namespace quorix {

Lexer::Lexer(const std::string& text) : text_(text) { tokenizer_.setSource(text_.c_str()); }

int Lexer::next(KeywordContext context) {
  const char* base = text_.c_str();
  tokenizer_.setCursor(base + resumeAt_);
  tokenizer_.setContext(context);
  // Set before the read, so that start_ already marks this place if the tokenizer raises.
  start_ = resumeAt_;
  class_ = tokenizer_.next();
  start_ = static_cast<size_t>(tokenizer_.tokenStart() - base);
  end_ = static_cast<size_t>(tokenizer_.cursor() - base);
  // Identifiers swallow the blanks after them; the token ends before them.
  while (end_ > start_ && (text_[end_ - 1] == ' ' || text_[end_ - 1] == '\t')) --end_;
  resumeAt_ = static_cast<size_t>(tokenizer_.cursor() - base);
  return class_;
}

Tokenizer& Lexer::beginExternal() {
  tokenizer_.setCursor(text_.c_str() + resumeAt_);
  return tokenizer_;
}

void Lexer::endExternal() { resumeAt_ = tokenizerOffset(); }

size_t Lexer::tokenizerOffset() const {
  const char* at = tokenizer_.tokenStart();
  const char* base = text_.c_str();
  if (at < base || at > base + text_.size()) return resumeAt_;
  return static_cast<size_t>(at - base);
}

}  // namespace quorix
