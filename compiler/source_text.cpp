#include "compiler/source_text.h"

#include <cctype>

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

// True when the line holds `word` alone (cut to no fewer than four
// letters, as keywords may be), blanks and a "&&" comment aside.
bool isWordLine(const std::string& line, const std::string& word) {
  size_t i = firstNonBlank(line);
  size_t n = 0;
  while (i + n < line.size() && n < word.size() &&
         std::toupper(static_cast<unsigned char>(line[i + n])) == word[n])
    ++n;
  if (n < 4 || (n < word.size() && std::isalnum(static_cast<unsigned char>(line[i + n]))))
    return false;
  size_t rest = i + n;
  while (rest < line.size() && (line[rest] == ' ' || line[rest] == '\t')) ++rest;
  return rest == line.size() || line.compare(rest, 2, "&&") == 0;
}

// The delimiters a string literal may take; a piece of text is quoted
// with one that it does not hold.
constexpr const char* kOpeners = "\"'[";
constexpr const char* kClosers = "\"']";
// Below the 255 characters a literal and a concatenated text may hold.
constexpr size_t kPieceMax = 250;

// `text` as a list of statements that print it as the text lines of
// TEXT ... ENDTEXT do: the first starts a new line ("?"), the others go on
// it ("??"), each printing one quoted piece.
std::vector<std::string> printStatements(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  do {
    size_t end = start;
    int usable = 0;
    for (int d = 0; d < 3; ++d) {
      size_t stop = start;
      while (stop < text.size() && stop - start < kPieceMax && text[stop] != kClosers[d]) ++stop;
      if (d == 0 || stop > end) {
        end = stop;
        usable = d;
      }
    }
    std::string piece = out.empty() ? "? " : "?? ";
    piece += kOpeners[usable];
    piece += text.substr(start, end - start);
    piece += kClosers[usable];
    out.push_back(piece);
    start = end;
  } while (start < text.size());
  return out;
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

// TEXT on a line of its own starts lines that are printed as they stand,
// up to ENDTEXT: each becomes "?" and its text as literals. Without an
// ENDTEXT the TEXT line is compiled as a statement and refused there.
bool SourceText::textBlock(size_t& i) {
  size_t end = i + 1;
  while (end < lines_.size() && !isWordLine(lines_[end], "ENDTEXT")) ++end;
  if (end == lines_.size()) return false;
  for (size_t k = i + 1; k < end; ++k) {
    const SourcePos at{static_cast<int>(k + 1), 1};
    for (std::string& statement : printStatements(lines_[k])) {
      LogicalLine printed;
      printed.map.assign(statement.size() + 1, at);
      printed.text = std::move(statement);
      statements_.push_back(std::move(printed));
    }
  }
  i = end;
  return true;
}

void SourceText::split() {
  LogicalLine current;
  bool continuing = false;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    const int number = static_cast<int>(i + 1);
    if (!continuing) {
      if (isWordLine(l, "TEXT") && textBlock(i)) continue;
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
