// The text functions that this runtime has so far.
#include <cstring>

#include "core/strings.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
#include "vm/temporary_runs.h"

namespace quorix {

namespace {

constexpr int kLengthMax = 253;

char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The text of the argument `below` entries under the top, when it is one
// (Character or Memo, not null); null leaves the call to the general pops
// and their errors.
const char* textArgumentAt(Runtime& rt, int below) {
  if (rt.stack.depth() <= below) return nullptr;
  const StackEntry& e = rt.stack.top[-1 - below];
  return (e.type == kTypeCharacter || e.type == kTypeMemo) ? e.text : nullptr;
}

// An Integer argument `below` entries under the top, as popCountArgument
// would give it; false for any other type.
bool integerArgumentAt(Runtime& rt, int below, int& value) {
  if (rt.stack.depth() <= below) return false;
  const StackEntry& e = rt.stack.top[-1 - below];
  if (e.type != kTypeInteger) return false;
  value = e.integer;
  return true;
}

// The text on top of the stack, left there for the function to replace
// with its result. Anything else goes through the general pop, which
// raises its error (and whose text, were it to give one, is put back).
const char* textOnTop(Runtime& rt) {
  if (const char* s = textArgumentAt(rt, 0)) return s;
  const char* s = popTextArgument(rt);
  pushString(rt.stack, s);
  return s;
}

// The result buffers below are taken while the argument is still on the
// stack, which keeps the argument's buffer from being handed out for them.
void replaceTop(Runtime& rt, char* result) {
  rt.stack.top[-1].type = kTypeCharacter;
  rt.stack.top[-1].text = result;
}

template <char (*convert)(char)>
void convertCase(Runtime& rt, int) {
  const char* s = textOnTop(rt);
  char* t = takeNextTemporary(rt);
  const size_t n = strnlen(s, kTemporaryLength);
  for (size_t i = 0; i < n; ++i) t[i] = convert(s[i]);
  t[n] = 0;
  replaceTop(rt, t);
}

void trimmed(Runtime& rt, bool leading, bool trailing) {
  const char* s = textOnTop(rt);
  char* t = takeNextTemporary(rt);
  size_t n = strnlen(s, kTemporaryLength);
  size_t from = 0;
  if (leading)
    while (from < n && s[from] == ' ') ++from;
  if (trailing)
    while (n > from && s[n - 1] == ' ') --n;
  std::memcpy(t, s + from, n - from);
  t[n - from] = 0;
  replaceTop(rt, t);
}

void fnTrim(Runtime& rt, int) { trimmed(rt, false, true); }
void fnLtrim(Runtime& rt, int) { trimmed(rt, true, false); }
void fnAlltrim(Runtime& rt, int) { trimmed(rt, true, true); }

void fnLen(Runtime& rt, int) {
  const size_t length = std::strlen(textOnTop(rt));
  --rt.stack.top;
  pushWideInteger(rt, static_cast<int64_t>(length));
}

// SUBSTR(s, start [, n]): a start before the text counts as 1, one past its
// end gives the empty text.
void fnSubstr(Runtime& rt, int count) {
  if (count == 2 || count == 3) {
    int n = 0, start = 0;
    const char* s = textArgumentAt(rt, count - 1);
    if (s && integerArgumentAt(rt, count - 2, start) &&
        (count == 2 || integerArgumentAt(rt, 0, n))) {
      // The same cut as below, with the result taken before the arguments
      // leave the stack.
      char* t = takeNextTemporary(rt);
      const int length = static_cast<int>(std::strlen(s));
      if (start < 1) start = 1;
      int take = 0;
      if (start <= length) {
        take = length - (start - 1);
        if (n > 0 && n <= 254 && n < take) take = n;
        if (take > kTemporaryLength) take = kTemporaryLength;
        std::memcpy(t, s + start - 1, static_cast<size_t>(take));
      }
      t[take] = 0;
      rt.stack.top -= count;
      pushString(rt.stack, t);
      return;
    }
  }
  int n = 0;
  if (count >= 3) n = popCountArgument(rt);
  int start = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  const int length = static_cast<int>(std::strlen(s));
  if (start < 1) start = 1;
  if (start > length) {
    pushTextCopy(rt, "");
    return;
  }
  int take = length - (start - 1);
  if (n > 0 && n <= 254 && n < take) take = n;
  pushTextCopy(rt, s + start - 1, take);
}

void fnLeft(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  if (n < 1 || n > kLengthMax) {
    pushTextCopy(rt, "");
    return;
  }
  pushTextCopy(rt, s, static_cast<int>(strnlen(s, static_cast<size_t>(n))));
}

// RIGHT(s, n) points into s; a negative count gives the empty text.
void fnRight(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  const int length = static_cast<int>(std::strlen(s));
  if (n < 0) {
    pushTextCopy(rt, "");
    return;
  }
  if (n >= length || length - n > 254) {
    pushString(rt.stack, s);
    return;
  }
  pushString(rt.stack, s + (length - n));
}

void fnSpace(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  char* t = takeNextTemporary(rt);
  if (n >= 1 && n <= kLengthMax) {
    std::memset(t, ' ', static_cast<size_t>(n));
    t[n] = 0;
  }
  pushString(rt.stack, t);
}

void fnReplicate(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const char* s = popTextArgument(rt);
  char* t = takeNextTemporary(rt);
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
  pushString(rt.stack, t);
}

void fnAt(Runtime& rt, int) {
  const char* in = textArgumentAt(rt, 0);
  const char* find = textArgumentAt(rt, 1);
  if (in && find) {
    rt.stack.top -= 2;
    pushWideInteger(rt, findText(find, in));
    return;
  }
  in = popTextArgument(rt);
  find = popTextArgument(rt);
  pushWideInteger(rt, findText(find, in));
}

// RAT: the last occurrence, searching again just after each one found.
void fnRat(Runtime& rt, int) {
  const char* in = popTextArgument(rt);
  const char* find = popTextArgument(rt);
  const size_t length = std::strlen(find);
  int last = 0, base = 0;
  for (;;) {
    const int at = findText(find, in + base);
    if (!at) break;
    last = base + at;
    base = last - 1 + static_cast<int>(length);
  }
  pushWideInteger(rt, last);
}

template <bool (*test)(char)>
void firstCharacterIs(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  pushLogical(rt.stack, test(s[0]));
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
  for (const char* name : {"UPPER", "LOWER", "RTRIM", "LTRIM", "ALLTRIM", "LEN", "AT", "RAT",
                           "ISALPHA", "ISUPPER", "ISLOWER"})
    markTextReader(name);
}

}  // namespace quorix
