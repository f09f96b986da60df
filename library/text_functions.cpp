// The text functions that this runtime has so far.
#include <cstring>

#include "vm/builtin_support.h"
#include "library/builtin_functions.h"
#include "vm/function_table.h"
#include "core/strings.h"
#include "vm/temporaries.h"
#include "vm/evaluation_stack.h"

namespace quorix {

namespace {

constexpr int kLengthMax = 253;

char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

template <char (*convert)(char)>
void convertCase(int) {
  const char* s = popTextArgument();
  char* t = takeTemporary();
  size_t n = strnlen(s, kTemporaryLength);
  for (size_t i = 0; i < n; ++i) t[i] = convert(s[i]);
  t[n] = 0;
  pushString(t);
}

void trimmed(bool leading, bool trailing) {
  const char* s = popTextArgument();
  size_t n = strnlen(s, kTemporaryLength);
  size_t from = 0;
  if (leading)
    while (from < n && s[from] == ' ') ++from;
  if (trailing)
    while (n > from && s[n - 1] == ' ') --n;
  pushTextCopy(s + from, static_cast<int>(n - from));
}

void fnTrim(int) { trimmed(false, true); }
void fnLtrim(int) { trimmed(true, false); }
void fnAlltrim(int) { trimmed(true, true); }

void fnLen(int) { pushWideInteger(static_cast<int64_t>(std::strlen(popTextArgument()))); }

// SUBSTR(s, start [, n]): a start before the text counts as 1, one past its
// end gives the empty text.
void fnSubstr(int count) {
  int n = 0;
  if (count >= 3) n = popCountArgument();
  int start = popCountArgument();
  const char* s = popTextArgument();
  const int length = static_cast<int>(std::strlen(s));
  if (start < 1) start = 1;
  if (start > length) {
    pushTextCopy("");
    return;
  }
  int take = length - (start - 1);
  if (n > 0 && n <= 254 && n < take) take = n;
  pushTextCopy(s + start - 1, take);
}

void fnLeft(int) {
  const int n = popCountArgument();
  const char* s = popTextArgument();
  if (n < 1 || n > kLengthMax) {
    pushTextCopy("");
    return;
  }
  pushTextCopy(s, static_cast<int>(strnlen(s, static_cast<size_t>(n))));
}

// RIGHT(s, n) points into s; a negative count gives the empty text.
void fnRight(int) {
  const int n = popCountArgument();
  const char* s = popTextArgument();
  const int length = static_cast<int>(std::strlen(s));
  if (n < 0) {
    pushTextCopy("");
    return;
  }
  if (n >= length || length - n > 254) {
    pushString(s);
    return;
  }
  pushString(s + (length - n));
}

void fnSpace(int) {
  const int n = popCountArgument();
  char* t = takeTemporary();
  if (n >= 1 && n <= kLengthMax) {
    std::memset(t, ' ', static_cast<size_t>(n));
    t[n] = 0;
  }
  pushString(t);
}

void fnReplicate(int) {
  const int n = popCountArgument();
  const char* s = popTextArgument();
  char* t = takeTemporary();
  const size_t length = std::strlen(s);
  size_t used = 0;
  if (n > 0 && length == 1) {
    if (n <= kLengthMax) {
      std::memset(t, s[0], static_cast<size_t>(n));
      used = static_cast<size_t>(n);
    }
  } else if (n > 0 && length > 0) {
    for (int i = 0; i < n && used + length < 254; ++i) {
      std::memcpy(t + used, s, length);
      used += length;
    }
  }
  t[used] = 0;
  pushString(t);
}

void fnAt(int) {
  const char* in = popTextArgument();
  const char* find = popTextArgument();
  pushWideInteger(findText(find, in));
}

// RAT: the last occurrence, searching again just after each one found.
void fnRat(int) {
  const char* in = popTextArgument();
  const char* find = popTextArgument();
  const size_t length = std::strlen(find);
  int last = 0, base = 0;
  for (;;) {
    const int at = findText(find, in + base);
    if (!at) break;
    last = base + at;
    base = last - 1 + static_cast<int>(length);
  }
  pushWideInteger(last);
}

template <bool (*test)(char)>
void firstCharacterIs(int) {
  const char* s = popTextArgument();
  pushLogical(test(s[0]));
}

bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
bool isLowerCase(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

void registerTextFunctions() {
  setBuiltinByName("UPPER", convertCase<toUpper>);
  setBuiltinByName("LOWER", convertCase<toLower>);
  setBuiltinByName("RTRIM", fnTrim);
  setBuiltinByName("LTRIM", fnLtrim);
  setBuiltinByName("ALLTRIM", fnAlltrim);
  setBuiltinByName("LEN", fnLen);
  setBuiltinByName("SUBSTR", fnSubstr);
  setBuiltinByName("LEFT", fnLeft);
  setBuiltinByName("RIGHT", fnRight);
  setBuiltinByName("SPACE", fnSpace);
  setBuiltinByName("REPLICATE", fnReplicate);
  setBuiltinByName("AT", fnAt);
  setBuiltinByName("RAT", fnRat);
  setBuiltinByName("ISALPHA", firstCharacterIs<isAlpha>);
  setBuiltinByName("ISUPPER", firstCharacterIs<isUpperCase>);
  setBuiltinByName("ISLOWER", firstCharacterIs<isLowerCase>);
}

}  // namespace quorix
