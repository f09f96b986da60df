// Batch mode's picture of the main console: a teletype echo of what is
// written, in UTF-8 on stdout. The rules are in docs/batch-mode.md.
#pragma once
#include <cstdio>
#include <string>

#include "ui/console_view.h"

namespace quorix {

class BatchEcho : public ConsoleView {
 public:
  // With no file the echo collects its text (see text()).
  explicit BatchEcho(std::FILE* out = nullptr) : out_(out) {}

  void textWritten(const ConsoleRecord& record, int row, int col, const char* text, int length,
                   uint8_t attr) override;
  void lineFeed(const ConsoleRecord& record) override;
  void carriageReturn(const ConsoleRecord&) override {}
  void scrolledUp(const ConsoleRecord& record) override;
  void cleared(const ConsoleRecord& record, uint8_t attr) override;
  void cellsCleared(const ConsoleRecord&, int, int, int, uint8_t) override {}
  void cursorMoved(const ConsoleRecord&) override {}
  void beep() override {}

  // Ends an open line, so that the output ends with a line end.
  void finish();
  void flush();
  const std::string& text() const { return collected_; }

 private:
  void emit(const std::string& utf8);
  void endLine();

  std::FILE* out_;
  std::string collected_;
  bool lineOpen_ = false;  // something was printed on the current line
  int row_ = 0;            // grid row of the open line
  int col_ = 0;            // grid column after the last character printed
};

}  // namespace quorix
