#include "ui/batch_echo.h"

#include "ui/code_page.h"
#include "ui/console_record.h"

namespace quorix {

void BatchEcho::emit(const std::string& utf8) {
  if (out_) {
    // Written through at once, not only at line ends: "?" ends the previous
    // line before its own text, so a run that is killed (or loops) would
    // otherwise keep its last line, and into a file or a pipe all of it.
    std::fwrite(utf8.data(), 1, utf8.size(), out_);
    std::fflush(out_);
  } else {
    collected_ += utf8;
  }
}

void BatchEcho::endLine() {
  emit("\n");
  lineOpen_ = false;
}

void BatchEcho::textWritten(const ConsoleRecord&, int row, int col, const char* text, int length,
                            uint8_t) {
  // Positioned output that lands on another row, or to the left of what this
  // line already shows, starts a new line rather than mixing with it.
  if (lineOpen_ && (row != row_ || col < col_)) endLine();
  int pad = lineOpen_ ? col - col_ : col;
  std::string out(pad > 0 ? pad : 0, ' ');
  for (int i = 0; i < length; ++i) {
    unsigned char byte = static_cast<unsigned char>(text[i]);
    appendUtf8(out, cellGlyph(byte));
  }
  emit(out);
  lineOpen_ = true;
  row_ = row;
  col_ = col + length;
}

void BatchEcho::lineFeed(const ConsoleRecord&) { endLine(); }

void BatchEcho::scrolledUp(const ConsoleRecord&) {
  if (lineOpen_) --row_;
}

void BatchEcho::cleared(const ConsoleRecord&, uint8_t) {
  if (lineOpen_) endLine();
}

void BatchEcho::finish() {
  if (lineOpen_) endLine();
  flush();
}

void BatchEcho::flush() {
  if (out_) std::fflush(out_);
}

}  // namespace quorix
