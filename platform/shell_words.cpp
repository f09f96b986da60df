#include "platform/shell_words.h"

namespace quorix::platform {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Inside double quotes a backslash keeps its meaning only before these.
bool escapableInDoubleQuotes(char c) {
  return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

}  // namespace

std::optional<std::vector<std::string>> splitShellWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;  // "" is a word of its own, so emptiness is not enough
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isBlank(c)) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      ++i;
      continue;
    }
    inWord = true;
    if (c == '\\') {
      if (i + 1 >= text.size()) return std::nullopt;
      // A backslash before a line end joins the lines.
      if (text[i + 1] != '\n') word += text[i + 1];
      i += 2;
    } else if (c == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) return std::nullopt;
      word.append(text, i + 1, close - i - 1);
      i = close + 1;
    } else if (c == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) return std::nullopt;
        const char d = text[i];
        if (d == '"') break;
        if (d == '\\' && i + 1 < text.size() && escapableInDoubleQuotes(text[i + 1])) {
          if (text[i + 1] != '\n') word += text[i + 1];
          i += 2;
          continue;
        }
        word += d;
        ++i;
      }
      ++i;
    } else {
      word += c;
      ++i;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace quorix::platform
