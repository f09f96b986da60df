#include "compiler/source_text.h"

#include "compiler/lexer.h"
#include "compiler/raised_errors.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

size_t firstNonBlank(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// Offset of a trailing ";" that continues the statement on the next line,
// or npos. The shared tokenizer finds it, so ";" inside strings and in
// "&&" comments does not count.
size_t continuationAt(const std::string& line) {
  Lexer lexer(line);
  size_t last = std::string::npos;
  try {
    for (;;) {
      int cls = lexer.next(kContextFunction);
      if (cls == kTokenEnd || cls == kTokenCtrlZ) break;
      last = lexer.isChar(';') ? lexer.start() : std::string::npos;
    }
  } catch (const RaisedError&) {
    // A literal left open: the statement's own compilation reports it.
    return std::string::npos;
  }
  return lexer.tokenClass() == kTokenEnd ? last : std::string::npos;
}

}  // namespace

bool isCommentLine(const std::string& line) {
  size_t i = firstNonBlank(line);
  if (i < line.size() && line[i] == '*') return true;
  if (line.compare(i, 2, "&&") == 0) return true;
  Lexer lexer(line);
  try {
    return lexer.next(kContextCommand) == kTokenCommand && lexer.value() == kCmdNote;
  } catch (const RaisedError&) {
    return false;
  }
}

SourceText::SourceText(std::string contents) {
  size_t eof = contents.find('\x1A');
  if (eof != std::string::npos) contents.resize(eof);
  size_t start = 0;
  while (start < contents.size()) {
    size_t nl = contents.find('\n', start);
    if (nl == std::string::npos) nl = contents.size();
    std::string l = contents.substr(start, nl - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Control bytes that end the tokenizer's text would cut a line short.
    for (char& c : l)
      if (c == '\r' || c == '\0') c = ' ';
    lines_.push_back(l);
    start = nl + 1;
  }
  split();
}

const std::string& SourceText::line(int number) const {
  static const std::string none;
  if (number < 1 || number > static_cast<int>(lines_.size())) return none;
  return lines_[static_cast<size_t>(number - 1)];
}

int SourceText::displayColumn(int number, size_t offset) const {
  const std::string& l = line(number);
  int col = 0;
  for (size_t i = 0; i < offset && i < l.size(); ++i)
    col = l[i] == '\t' ? (col / kTabStop + 1) * kTabStop : col + 1;
  if (offset > l.size()) col += static_cast<int>(offset - l.size());
  return col + 1;
}

void SourceText::split() {
  LogicalLine current;
  bool continuing = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    const int number = static_cast<int>(i + 1);
    if (!continuing) {
      if (firstNonBlank(l) == l.size() || isCommentLine(l)) continue;
      current = LogicalLine{};
    }
    size_t cut = continuationAt(l);
    size_t take = cut == std::string::npos ? l.size() : cut;
    for (size_t k = 0; k < take; ++k) {
      current.text += l[k];
      current.map.push_back({number, displayColumn(number, k)});
    }
    continuing = cut != std::string::npos;
    if (continuing) {
      // The ";" becomes a blank, so words on both lines stay apart.
      current.text += ' ';
      current.map.push_back({number, displayColumn(number, cut)});
      if (i + 1 < lines_.size()) continue;
    }
    current.map.push_back({number, displayColumn(number, take)});
    statements_.push_back(std::move(current));
    current = LogicalLine{};
    continuing = false;
  }
}

}  // namespace quorix
