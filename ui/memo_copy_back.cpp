/*
 * Copies the text into at most capacity - 1 bytes, completing line ends on the way: with capacity
 * 4, "ab\r" gives "ab", since the pair would make 4 bytes where 3 fit.
 */
#include "ui/memo_copy_back.h"

namespace quorix {

std::string memoCopyBack(const std::string& edited, size_t capacity) {
  const size_t most = capacity > 0 ? capacity - 1 : 0;
  std::string out;
  for (size_t i = 0; i < edited.size(); ++i) {
    const char ch = edited[i];
    if (ch == '\r') {
      if (out.size() + 2 > most) break;
      out += "\r\n";
      // Skips an LF already there, so that it is not doubled.
      if (i + 1 < edited.size() && edited[i + 1] == '\n') ++i;
      continue;
    }
    if (out.size() + 1 > most) break;
    out += ch;
  }
  return out;
}

}  // namespace quorix
