// A result text built in a temporary: appends stop at the 255 characters a
// temporary holds, so long replacements and spelled-out amounts are cut to
// fit instead of running past the buffer.
#pragma once
#include <cstring>

#include "vm/temporaries.h"

namespace quorix {

class TextBuilder {
 public:
  explicit TextBuilder(Runtime& rt) : text_(takeTemporary(rt)) {}

  void add(char c) {
    if (length_ < kTemporaryLength) text_[length_++] = c;
    text_[length_] = 0;
  }
  void add(const char* s, size_t n) {
    if (n > static_cast<size_t>(kTemporaryLength - length_))
      n = static_cast<size_t>(kTemporaryLength - length_);
    std::memcpy(text_ + length_, s, n);
    length_ += static_cast<int>(n);
    text_[length_] = 0;
  }
  void add(const char* s) { add(s, std::strlen(s)); }
  void addRepeated(char c, int n) {
    for (int i = 0; i < n; ++i) add(c);
  }

  int length() const { return length_; }
  // The text so far, terminated.
  char* text() { return text_; }

 private:
  char* text_;
  int length_ = 0;
};

}  // namespace quorix
