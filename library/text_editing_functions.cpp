// The text functions that lay a text out in a width or edit it: CENTER,
// RTJUST, LPAD, MIDSTR, STUFF, EXTRACT, STRTRAN, ESC and DESCEND.
#include <cstring>

#include "core/strings.h"
#include "library/builtin_functions.h"
#include "library/text_builder.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

constexpr int kWidthMax = 253;
constexpr int kFieldMax = 254;

int lengthOf(const char* s) { return static_cast<int>(strnlen(s, kTemporaryLength)); }

// CENTER(s, n): s after (n - length) / 2 blanks, filled with blanks to n.
void fnCenter(Runtime& rt, int) {
  const int width = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  if (width >= 1 && width <= kWidthMax) {
    const int length = lengthOf(s) < width ? lengthOf(s) : width;
    out.addRepeated(' ', (width - length) / 2);
    out.add(s, static_cast<size_t>(length));
    out.addRepeated(' ', width - out.length());
  }
  pushString(rt.stack, out.text());
}

// Pushes s without trailing blanks (and without leading ones when
// `trimLeading`), right-aligned in `width` (2 to 253) with `fill` before
// it; a longer text keeps its first `width` characters.
void pushRightAligned(Runtime& rt, const char* s, int width, char fill, bool trimLeading) {
  TextBuilder out(rt);
  if (width >= 2 && width <= kWidthMax) {
    if (trimLeading)
      while (*s == ' ') ++s;
    int length = lengthOf(s);
    while (length > 0 && s[length - 1] == ' ') --length;
    if (length > width) length = width;
    out.addRepeated(fill, width - length);
    out.add(s, static_cast<size_t>(length));
  }
  pushString(rt.stack, out.text());
}

// RTJUST(s, n): s without its outer blanks, right-aligned in n.
void fnRtjust(Runtime& rt, int) {
  const int width = popCountArgument(rt);
  pushRightAligned(rt, popTextArgument(rt), width, ' ', true);
}

// LPAD(s, pad, n): s without trailing blanks, right-aligned in n and filled
// with the first character of pad (a blank when pad is empty: a zero byte
// would end the text).
void fnLpad(Runtime& rt, int) {
  const int width = popCountArgument(rt);
  const char pad = popTextArgument(rt)[0];
  pushRightAligned(rt, popTextArgument(rt), width, pad ? pad : ' ', false);
}

// MIDSTR(ins, s, pos): s overwritten by ins from position pos on; ins may
// lengthen it. A pos past the end is reached with blanks.
void fnMidstr(Runtime& rt, int) {
  const int pos = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  const char* ins = popTextArgument(rt);
  TextBuilder out(rt);
  const int length = lengthOf(s);
  if (pos < 2 || pos > kWidthMax) {
    out.add(s, static_cast<size_t>(length));
    pushString(rt.stack, out.text());
    return;
  }
  const int before = pos - 1 < length ? pos - 1 : length;
  out.add(s, static_cast<size_t>(before));
  out.addRepeated(' ', pos - 1 - before);
  const int inserted = lengthOf(ins);
  out.add(ins, static_cast<size_t>(inserted));
  const int rest = pos - 1 + inserted;
  if (rest < length) out.add(s + rest, static_cast<size_t>(length - rest));
  pushString(rt.stack, out.text());
}

// STUFF(s, start, n, ins): n characters from start replaced by ins. A part
// of s that would lie before or after the text is empty.
void fnStuff(Runtime& rt, int) {
  const char* ins = popTextArgument(rt);
  const int n = popCountArgument(rt);
  const int start = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  const int inserted = lengthOf(ins);
  if (start >= 1 && start <= kWidthMax && inserted < kFieldMax) {
    const int length = lengthOf(s);
    out.add(s, static_cast<size_t>(start - 1 < length ? start - 1 : length));
    out.add(ins, static_cast<size_t>(inserted));
    int from = start + n - 1;
    if (from < 0) from = 0;
    if (from < length) out.add(s + from, static_cast<size_t>(length - from));
  }
  pushString(rt.stack, out.text());
}

// EXTRACT(delim, s, n): the n-th field; only a field that a delimiter ends
// counts.
void fnExtract(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  const char delimiter = popTextArgument(rt)[0];
  TextBuilder out(rt);
  if (n >= 1 && n <= kFieldMax && delimiter) {
    const char* field = s;
    for (int i = 1; i < n && field; ++i) {
      field = std::strchr(field, delimiter);
      if (field) ++field;
    }
    const char* end = field ? std::strchr(field, delimiter) : nullptr;
    if (end) out.add(field, static_cast<size_t>(end - field));
  }
  pushString(rt.stack, out.text());
}

// STRTRAN(s, find [, repl [, first [, count]]]): from the first-th
// occurrence on, count occurrences (all by default, one for 0 or 1)
// replaced. Occurrences are found left to right and do not overlap.
void fnStrtran(Runtime& rt, int count) {
  int replacements = -1, first = 1;
  const char* repl = "";
  if (count >= 5) {
    replacements = popCountArgument(rt);
    if (replacements < 1) replacements = 1;
  }
  if (count >= 4) first = popCountArgument(rt);
  if (count >= 3) repl = popTextArgument(rt);
  const char* find = popTextArgument(rt);
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  const size_t findLength = std::strlen(find);
  const size_t replLength = std::strlen(repl);
  int seen = 0;
  const char* p = s;
  for (;;) {
    const int at = findLength && replacements != 0 ? findText(find, p) : 0;
    if (!at) break;
    ++seen;
    out.add(p, static_cast<size_t>(at - 1));
    p += at - 1;
    if (seen >= first) {
      out.add(repl, replLength);
      if (replacements > 0) --replacements;
    } else {
      out.add(p, findLength);
    }
    p += findLength;
  }
  out.add(p);
  pushString(rt.stack, out.text());
}

// ESC(s): each "<number>" becomes the byte of that number; a sequence
// without a number, or with one of 256 or more, is a zero byte, which ends
// the text.
void fnEsc(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  while (*s) {
    if (*s != '<') {
      out.add(*s++);
      continue;
    }
    const char* p = s + 1;
    while (*p == ' ') ++p;
    int value = 0;
    while (*p >= '0' && *p <= '9' && value < 256) value = value * 10 + (*p++ - '0');
    const char* close = std::strchr(s + 1, '>');
    s = close ? close + 1 : s + std::strlen(s);
    if (value == 0 || value >= 256) break;
    out.add(static_cast<char>(value));
  }
  pushString(rt.stack, out.text());
}

// DESCEND(s): every byte complemented, so that ascending order of the
// results is descending order of the texts. The byte 255 becomes a zero,
// which ends the text.
void fnDescend(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  for (; *s && static_cast<unsigned char>(*s) != 0xFF; ++s)
    out.add(static_cast<char>(~static_cast<unsigned char>(*s)));
  pushString(rt.stack, out.text());
}

}  // namespace

void registerTextEditingFunctions() {
  setBuiltinByName("CENTER", fnCenter);
  setBuiltinByName("RTJUST", fnRtjust);
  setBuiltinByName("LPAD", fnLpad);
  setBuiltinByName("MIDSTR", fnMidstr);
  setBuiltinByName("STUFF", fnStuff);
  setBuiltinByName("EXTRACT", fnExtract);
  setBuiltinByName("STRTRAN", fnStrtran);
  setBuiltinByName("ESC", fnEsc);
  setBuiltinByName("DESCEND", fnDescend);
}

}  // namespace quorix
