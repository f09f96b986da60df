#include "compiler/lexer.h"

#include <cstring>

namespace quorix {

Lexer::Lexer(const std::string& text) : text_(text) { tokenizer_.setSource(text_.c_str()); }

// The tokenizer's own skipping rule: blanks, tabs and runs of "&&&".
bool Lexer::literalUnclosed(size_t from) {
  const char* p = text_.c_str() + from;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (std::strncmp(p, "&&&", 3) == 0) {
      p += 3;
      continue;
    }
    break;
  }
  char close;
  switch (*p) {
    case '"': close = '"'; break;
    case '\'': close = '\''; break;
    case '[': close = ']'; break;
    case '{': close = '}'; break;
    default: return false;
  }
  if (std::strchr(p + 1, close)) return false;
  start_ = static_cast<size_t>(p - text_.c_str());
  end_ = text_.size();
  return true;
}

int Lexer::next(KeywordContext context) {
  if (literalUnclosed(resumeAt_)) {
    resumeAt_ = end_;
    return class_ = kTokenUnclosed;
  }
  const char* base = text_.c_str();
  tokenizer_.setCursor(base + resumeAt_);
  tokenizer_.setContext(context);
  class_ = tokenizer_.next();
  start_ = static_cast<size_t>(tokenizer_.tokenStart() - base);
  end_ = static_cast<size_t>(tokenizer_.cursor() - base);
  // Identifiers swallow the blanks after them; the token ends before them.
  while (end_ > start_ && (text_[end_ - 1] == ' ' || text_[end_ - 1] == '\t')) --end_;
  resumeAt_ = static_cast<size_t>(tokenizer_.cursor() - base);
  return class_;
}

void Lexer::pushBack() { resumeAt_ = start_; }

void Lexer::reset(size_t offset) { resumeAt_ = offset; }

std::string Lexer::macroTextFromToken() {
  const char* base = text_.c_str();
  tokenizer_.setCursor(base + start_);
  char buffer[kTokenTextMax + 1];
  tokenizer_.readMacroText(true, buffer);
  end_ = resumeAt_ = static_cast<size_t>(tokenizer_.cursor() - base);
  return buffer;
}

bool Lexer::atTrueEnd() const {
  return class_ == kTokenEnd && start_ < text_.size() + 1 && text_[start_] != '|';
}

}  // namespace quorix
