/*
 * Builds the text of compiler messages, each with its source line and a caret under the column
 * when the line exists.
 */
#include "compiler/diagnostics.h"

#include <cstdio>

namespace quorix {
namespace {

// The line as it is displayed: tabs expanded, so the caret lines up.
std::string expandTabs(const std::string& line) {
  // A tab adds at least one space, so one that starts on a tab stop moves a whole stop further.
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      do out += ' ';
      while (out.size() % kTabStop != 0);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void Diagnostics::report(SourcePos at, const char* kind, const std::string& message) {
  char head[64];
  std::snprintf(head, sizeof head, ":%d:%d: ", at.line, at.col);
  text_ += fileName_ + head + kind + ": " + message + "\n";
  // A position outside the source gets the message without a line.
  if (at.line < 1 || at.line > static_cast<int>(source_->lines().size())) return;
  char gutter[32];
  std::snprintf(gutter, sizeof gutter, "%5d | ", at.line);
  text_ += gutter + expandTabs(source_->line(at.line)) + "\n";
  text_ += "      | " + std::string(static_cast<size_t>(at.col > 1 ? at.col - 1 : 0), ' ') + "^\n";
}

void Diagnostics::fileError(const std::string& message) {
  text_ += fileName_ + ": error: " + message + "\n";
  ++errors_;
}

}  // namespace quorix
