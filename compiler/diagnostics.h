// Compiler messages in the form programmers' tools expect:
//   file:line:col: error: message
//       12 |   x = 1 +
//          |          ^
#pragma once
#include <string>

#include "compiler/source_text.h"

namespace quorix {

class Diagnostics {
 public:
  Diagnostics(std::string fileName, const SourceText& source)
      : fileName_(std::move(fileName)), source_(&source) {}

  // Later messages are about another file (a procedure file compiled into
  // the program).
  void switchFile(std::string fileName, const SourceText& source) {
    fileName_ = std::move(fileName);
    source_ = &source;
  }

  void error(SourcePos at, const std::string& message) {
    report(at, "error", message);
    ++errors_;
  }
  void warning(SourcePos at, const std::string& message) { report(at, "warning", message); }
  // A message about the file as a whole (no line to show).
  void fileError(const std::string& message);

  int errors() const { return errors_; }
  const std::string& text() const { return text_; }

 private:
  void report(SourcePos at, const char* kind, const std::string& message);

  std::string fileName_;
  const SourceText* source_;
  std::string text_;
  int errors_ = 0;
};

}  // namespace quorix
