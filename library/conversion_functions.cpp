// Conversion, type and choice functions.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
#include "vm/temporary_runs.h"
#include "vm/variables.h"

namespace quorix {

namespace {

constexpr int kWidthMax = 253;

// A whole number below 10^15 written straight from its digits: the text
// "%*.*f" gives, with the point and `decimals` zeros after it, or the
// width of asterisks when it does not fit. Anything else (a fraction,
// whose rounding the general writer decides, a huge or non-finite value,
// negative decimals) is left to the general writer.
bool wholeNumberText(double x, int width, int decimals, char* out) {
  if (decimals < 0 || !(x > -1e15 && x < 1e15)) return false;
  const auto whole = static_cast<int64_t>(x);
  if (static_cast<double>(whole) != x) return false;
  const bool negative = whole < 0;
  auto v = static_cast<uint64_t>(negative ? -whole : whole);
  char digits[16];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  const int length = n + (negative ? 1 : 0) + (decimals > 0 ? decimals + 1 : 0);
  if (length > width) {
    std::memset(out, '*', static_cast<size_t>(width));
    out[width] = 0;
    return true;
  }
  char* p = out;
  std::memset(p, ' ', static_cast<size_t>(width - length));
  p += width - length;
  if (negative) *p++ = '-';
  while (n) *p++ = digits[--n];
  if (decimals > 0) {
    *p++ = '.';
    std::memset(p, '0', static_cast<size_t>(decimals));
    p += decimals;
  }
  *p = 0;
  return true;
}

// STR(x [, w [, d]]): 16 wide without decimals by default; exactly 0 is a
// lone "0" at the right whatever the decimals.
// A number or count argument `below` entries under the top, as the pops
// would read it (a count is an Integer); false leaves the call to them.
bool numberArgumentAt(Runtime& rt, int below, double& value) {
  if (rt.stack.depth() <= below) return false;
  const StackEntry& e = rt.stack.top[-1 - below];
  if (e.type == kTypeInteger) {
    value = e.integer;
    return true;
  }
  if (e.type != kTypeNumeric) return false;
  value = e.numeric;
  return true;
}

bool countArgumentAt(Runtime& rt, int below, int& value) {
  if (rt.stack.depth() <= below || rt.stack.top[-1 - below].type != kTypeInteger) return false;
  value = rt.stack.top[-1 - below].integer;
  return true;
}

void fnStr(Runtime& rt, int count) {
  // Integer width and decimals and a whole number, read in place; the
  // general pops below for everything else.
  if (count >= 1 && count <= 3) {
    int decimals = 0, width = 16;
    double x;
    if (numberArgumentAt(rt, count - 1, x) &&
        (count < 2 || countArgumentAt(rt, count - 2, width)) &&
        (count < 3 || countArgumentAt(rt, 0, decimals)) && x != 0.0 && width >= 1 &&
        width <= kWidthMax) {
      char* t = takeNextTemporary(rt);
      if (wholeNumberText(x, width, decimals, t)) {
        rt.stack.top -= count;
        pushString(rt.stack, t);
        return;
      }
      // Not a whole number: the general writer below takes its own buffer.
    }
  }
  int decimals = 0, width = 16;
  if (count >= 3) decimals = popCountArgument(rt);
  if (count >= 2) width = popCountArgument(rt);
  const double x = popNumberArgument(rt);
  char* t = takeNextTemporary(rt);
  if (width < 1 || width > kWidthMax) {
    pushString(rt.stack, t);
    return;
  }
  if (x == 0.0) {
    std::memset(t, ' ', static_cast<size_t>(width - 1));
    t[width - 1] = '0';
    t[width] = 0;
  } else if (!wholeNumberText(x, width, decimals, t)) {
    numberText(rt.values, x, width, decimals, t, true);
  }
  pushString(rt.stack, t);
}

// Up to 15 digits with no exponent: the digits as a whole number divided by
// the power of ten of the fraction. Both are exact doubles, so the one
// division rounds as the C conversion does. False for anything else.
bool shortDecimalValue(const char* s, double& value) {
  const char* p = s;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  int64_t digits = 0;
  int count = 0, fraction = -1;
  for (;; ++p) {
    if (*p == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (*p < '0' || *p > '9') break;
    if (++count > 15) return false;
    digits = digits * 10 + (*p - '0');
    if (fraction >= 0) ++fraction;
  }
  if (count == 0 || *p == 'e' || *p == 'E') return false;
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double magnitude = static_cast<double>(digits) / kPowers[fraction < 0 ? 0 : fraction];
  value = negative ? -magnitude : magnitude;
  return true;
}

// The decimal part of the C conversion only: no hexadecimal, no "inf".
double decimalValue(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  if (double quick; shortDecimalValue(s, quick)) return quick;
  const char* p = s;
  if (*p == '+' || *p == '-') ++p;
  const char* digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9') ++p;
  if (p == digits || (p == digits + 1 && *digits == '.')) return 0.0;
  if (*p == 'e' || *p == 'E') {
    const char* e = p + 1;
    if (*e == '+' || *e == '-') ++e;
    if (*e >= '0' && *e <= '9') {
      while (*e >= '0' && *e <= '9') ++e;
      p = e;
    }
  }
  char number[128];
  const size_t n = static_cast<size_t>(p - s) < sizeof number - 1 ? static_cast<size_t>(p - s)
                                                                  : sizeof number - 1;
  std::memcpy(number, s, n);
  number[n] = 0;
  return std::strtod(number, nullptr);
}

void fnVal(Runtime& rt, int) {
  if (rt.stack.depth() >= 1) {
    StackEntry& e = rt.stack.top[-1];
    if ((e.type == kTypeCharacter || e.type == kTypeMemo) && e.text) {
      const double value = decimalValue(e.text);
      e.type = kTypeNumeric;
      e.numeric = value;
      return;
    }
  }
  pushNumeric(rt.stack, decimalValue(popTextArgument(rt)));
}

void fnChr(Runtime& rt, int) {
  char byte[2] = {static_cast<char>(popCountArgument(rt) & 0xFF), 0};
  pushTextCopy(rt, byte);
}

void fnAsc(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  pushInteger(rt.stack, static_cast<signed char>(s[0]));
}

void fnLtoc(Runtime& rt, int) { pushTextCopy(rt, popLogicalArgument(rt) ? "Y" : "N"); }
void fnNtol(Runtime& rt, int) { pushLogical(rt.stack, popCountArgument(rt) != 0); }
void fnLton(Runtime& rt, int) { pushNumeric(rt.stack, popLogicalArgument(rt) ? 1.0 : 0.0); }

void fnToInt(Runtime& rt, int) {
  StackEntry e = popEntry(rt.stack);
  switch (e.type) {
    case kTypeInteger: pushInteger(rt.stack, e.integer); return;
    case kTypeNumeric: {
      const double v = std::isnan(e.numeric) ? 0.0 : std::trunc(e.numeric);
      const double clamped = v > 2147483647.0    ? 2147483647.0
                             : v < -2147483648.0 ? -2147483648.0
                                                 : v;
      pushInteger(rt.stack,
                  static_cast<int16_t>(static_cast<uint32_t>(static_cast<int32_t>(clamped))));
      return;
    }
    case kTypeDate:
      pushInteger(rt.stack, static_cast<int16_t>(static_cast<uint32_t>(e.date) & 0xFFFF));
      return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToNum(Runtime& rt, int) {
  StackEntry e = popEntry(rt.stack);
  switch (e.type) {
    case kTypeInteger: pushNumeric(rt.stack, e.integer); return;
    case kTypeNumeric: pushNumeric(rt.stack, e.numeric); return;
    case kTypeDate: pushNumeric(rt.stack, e.date); return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToDate(Runtime& rt, int) {
  StackEntry e = popEntry(rt.stack);
  switch (e.type) {
    case kTypeInteger: pushDate(rt.stack, e.integer); return;
    case kTypeNumeric: {
      pushEntry(rt.stack, kTypeNumeric).numeric = e.numeric;
      pushDate(rt.stack, popInteger32(rt));
      return;
    }
    case kTypeDate: pushDate(rt.stack, e.date); return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToString(Runtime& rt, int) { pushTextCopy(rt, valueToText(rt)); }

bool blankText(const char* s) {
  for (; *s; ++s)
    if (*s != ' ' && *s != '.') return false;
  return true;
}

void fnEmpty(Runtime& rt, int) {
  StackEntry e = popEntry(rt.stack);
  switch (e.type) {
    case kTypeInteger:
    case kTypeLogical: pushLogical(rt.stack, e.integer == 0); return;
    case kTypeDate: pushLogical(rt.stack, e.date == 0); return;
    case kTypeNumeric: pushLogical(rt.stack, e.numeric == 0.0); return;
    case kTypeCharacter: pushLogical(rt.stack, !e.text || blankText(e.text)); return;
    case kTypePicture: pushLogical(rt.stack, e.picture == nullptr); return;
    default: raiseError(kErrTypeNotAcceptedOrNoTarget);
  }
}

char typeLetter(int type) {
  switch (type) {
    case kTypeInteger:
    case kTypeNumeric: return 'N';
    case kTypeLogical: return 'L';
    case kTypeDate: return 'D';
    case kTypeCharacter: return 'C';
    case kTypeMemo: return 'M';
    case kTypeExpression: return 'E';
    case kTypePicture: return 'P';
    default: return static_cast<char>(0xFF);
  }
}

// TYPE(x): the letter of x's type; for a text that names a variable, the
// letter of that variable's type.
void fnType(Runtime& rt, int) {
  StackEntry e = popEntry(rt.stack);
  char letter[2] = {0, 0};
  if (e.type == kTypeExpression || e.type == kTypePicture)
    raiseError(kErrTypeNotAcceptedOrNoTarget);
  letter[0] = typeLetter(e.type);
  if (e.type == kTypeCharacter && e.text) {
    if (VariableRecord* v = findVariableByName(rt, e.text)) letter[0] = typeLetter(v->type);
  }
  pushTextCopy(rt, letter);
}

// IIF chooses by the type of its third argument.
void fnIifc(Runtime& rt, int) {
  const char* otherwise = popTextArgument(rt);
  const char* then = popTextArgument(rt);
  pushString(rt.stack, popLogicalArgument(rt) ? then : otherwise);
}

void fnIifn(Runtime& rt, int) {
  const double otherwise = popNumberArgument(rt);
  const double then = popNumberArgument(rt);
  pushNumeric(rt.stack, popLogicalArgument(rt) ? then : otherwise);
}

void fnIifl(Runtime& rt, int) {
  const bool otherwise = popLogicalArgument(rt);
  const bool then = popLogicalArgument(rt);
  pushLogical(rt.stack, popLogicalArgument(rt) ? then : otherwise);
}

void fnIifDate(Runtime& rt, int) {
  popDate(rt);
  const int32_t otherwise = rt.operands.rightDate;
  popDate(rt);
  const int32_t then = rt.operands.rightDate;
  pushDate(rt.stack, popLogicalArgument(rt) ? then : otherwise);
}

void fnIif(Runtime& rt, int count) {
  switch (peekEntry(rt.stack).type) {
    case kTypeInteger:
    case kTypeNumeric: return fnIifn(rt, count);
    case kTypeLogical: return fnIifl(rt, count);
    case kTypeDate: return fnIifDate(rt, count);
    case kTypeCharacter: return fnIifc(rt, count);
    default: raiseError(kErrNullStringOrUnusableType);
  }
}

}  // namespace

void registerConversionFunctions() {
  setBuiltinByName("STR", fnStr);
  setBuiltinByName("VAL", fnVal);
  markTextReader("VAL");
  setBuiltinByName("CHR", fnChr);
  setBuiltinByName("CTOA", fnAsc);
  setBuiltinByName("ASC", fnAsc);
  setBuiltinByName("LTOC", fnLtoc);
  setBuiltinByName("NTOL", fnNtol);
  setBuiltinByName("LTON", fnLton);
  setBuiltinByName("TOINT", fnToInt);
  setBuiltinByName("TONUM", fnToNum);
  setBuiltinByName("TODATE", fnToDate);
  setBuiltinByName("TOSTRING", fnToString);
  setBuiltinByName("EMPTY", fnEmpty);
  setBuiltinByName("TYPE", fnType);
  setBuiltinByName("IIF", fnIif);
  setBuiltinByName("IIFC", fnIifc);
  setBuiltinByName("IIFN", fnIifn);
  setBuiltinByName("IIFL", fnIifl);
}

}  // namespace quorix
