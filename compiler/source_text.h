// A source file as the compiler reads it: physical lines for diagnostics,
// and logical lines (statements) with continuation lines joined and
// comment lines left out.
#pragma once
#include <string>
#include <vector>

namespace quorix {

// 1-based line and display column (tabs expanded to 8).
struct SourcePos {
  int line = 0;
  int col = 0;
};

struct LogicalLine {
  std::string text;            // the statement; continuation ";" replaced by a blank
  std::vector<SourcePos> map;  // position of every byte of text, and one past its end
  SourcePos at(size_t offset) const { return map[offset < map.size() ? offset : map.size() - 1]; }
};

class SourceText {
 public:
  // Everything from the first Ctrl+Z on is ignored, as the old editors
  // wrote one at the end of the file.
  explicit SourceText(std::string contents);

  const std::vector<std::string>& lines() const { return lines_; }
  const std::string& line(int number) const;  // 1-based; empty when out of range
  const std::vector<LogicalLine>& statements() const { return statements_; }
  // Display column of byte `offset` of physical line `number`.
  int displayColumn(int number, size_t offset) const;

 private:
  void split();
  // Turns the TEXT block whose TEXT line is line i (0-based) into print
  // statements and moves i to its ENDTEXT line; false when none ends it.
  bool textBlock(size_t& i);

  std::vector<std::string> lines_;
  std::vector<LogicalLine> statements_;
};

constexpr int kTabStop = 8;

// True for a line that is a whole comment: "*" or "&&" as its first
// non-blank characters, or the word NOTE first.
bool isCommentLine(const std::string& line);

}  // namespace quorix
