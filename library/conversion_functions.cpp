// Conversion, type and choice functions.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vm/builtin_support.h"
#include "vm/display_text.h"
#include "library/builtin_functions.h"
#include "vm/function_table.h"
#include "core/number_text.h"
#include "vm/temporaries.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/variables.h"
#include "core/error_numbers.h"

namespace quorix {

namespace {

constexpr int kWidthMax = 253;

// STR(x [, w [, d]]): 16 wide without decimals by default; exactly 0 is a
// lone "0" at the right whatever the decimals.
void fnStr(int count) {
  int decimals = 0, width = 16;
  if (count >= 3) decimals = popCountArgument();
  if (count >= 2) width = popCountArgument();
  const double x = popNumberArgument();
  char* t = takeTemporary();
  if (width < 1 || width > kWidthMax) {
    pushString(t);
    return;
  }
  if (x == 0.0) {
    std::memset(t, ' ', static_cast<size_t>(width - 1));
    t[width - 1] = '0';
    t[width] = 0;
  } else {
    numberText(x, width, decimals, t, true);
  }
  pushString(t);
}

// The decimal part of the C conversion only: no hexadecimal, no "inf".
double decimalValue(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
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
  const size_t n = static_cast<size_t>(p - s) < sizeof number - 1
                       ? static_cast<size_t>(p - s)
                       : sizeof number - 1;
  std::memcpy(number, s, n);
  number[n] = 0;
  return std::strtod(number, nullptr);
}

void fnVal(int) { pushNumeric(decimalValue(popTextArgument())); }

void fnChr(int) {
  char byte[2] = {static_cast<char>(popCountArgument() & 0xFF), 0};
  pushTextCopy(byte);
}

void fnAsc(int) {
  const char* s = popTextArgument();
  pushInteger(static_cast<signed char>(s[0]));
}

void fnLtoc(int) { pushTextCopy(popLogicalArgument() ? "Y" : "N"); }
void fnNtol(int) { pushLogical(popCountArgument() != 0); }
void fnLton(int) { pushNumeric(popLogicalArgument() ? 1.0 : 0.0); }

void fnToInt(int) {
  StackEntry e = popEntry();
  switch (e.type) {
    case kTypeInteger: pushInteger(e.integer); return;
    case kTypeNumeric: {
      const double v = std::isnan(e.numeric) ? 0.0 : std::trunc(e.numeric);
      const double clamped = v > 2147483647.0 ? 2147483647.0 : v < -2147483648.0 ? -2147483648.0 : v;
      pushInteger(static_cast<int16_t>(static_cast<uint32_t>(static_cast<int32_t>(clamped))));
      return;
    }
    case kTypeDate:
      pushInteger(static_cast<int16_t>(static_cast<uint32_t>(e.date) & 0xFFFF));
      return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToNum(int) {
  StackEntry e = popEntry();
  switch (e.type) {
    case kTypeInteger: pushNumeric(e.integer); return;
    case kTypeNumeric: pushNumeric(e.numeric); return;
    case kTypeDate: pushNumeric(e.date); return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToDate(int) {
  StackEntry e = popEntry();
  switch (e.type) {
    case kTypeInteger: pushDate(e.integer); return;
    case kTypeNumeric: {
      pushEntry(kTypeNumeric).numeric = e.numeric;
      pushDate(popInteger32());
      return;
    }
    case kTypeDate: pushDate(e.date); return;
    default: raiseError(kErrTypeMismatchOrArrayElement);
  }
}

void fnToString(int) { pushTextCopy(valueToText()); }

bool blankText(const char* s) {
  for (; *s; ++s)
    if (*s != ' ' && *s != '.') return false;
  return true;
}

void fnEmpty(int) {
  StackEntry e = popEntry();
  switch (e.type) {
    case kTypeInteger:
    case kTypeLogical: pushLogical(e.integer == 0); return;
    case kTypeDate: pushLogical(e.date == 0); return;
    case kTypeNumeric: pushLogical(e.numeric == 0.0); return;
    case kTypeCharacter: pushLogical(!e.text || blankText(e.text)); return;
    case kTypePicture: pushLogical(e.picture == nullptr); return;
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
void fnType(int) {
  StackEntry e = popEntry();
  char letter[2] = {0, 0};
  if (e.type == kTypeExpression || e.type == kTypePicture) raiseError(kErrTypeNotAcceptedOrNoTarget);
  letter[0] = typeLetter(e.type);
  if (e.type == kTypeCharacter && e.text) {
    if (VariableRecord* v = findVariableByName(e.text)) letter[0] = typeLetter(v->type);
  }
  pushTextCopy(letter);
}

// IIF chooses by the type of its third argument.
void fnIifc(int) {
  const char* otherwise = popTextArgument();
  const char* then = popTextArgument();
  pushString(popLogicalArgument() ? then : otherwise);
}

void fnIifn(int) {
  const double otherwise = popNumberArgument();
  const double then = popNumberArgument();
  pushNumeric(popLogicalArgument() ? then : otherwise);
}

void fnIifl(int) {
  const bool otherwise = popLogicalArgument();
  const bool then = popLogicalArgument();
  pushLogical(popLogicalArgument() ? then : otherwise);
}

void fnIifDate(int) {
  popDate();
  const int32_t otherwise = gOperands.rightDate;
  popDate();
  const int32_t then = gOperands.rightDate;
  pushDate(popLogicalArgument() ? then : otherwise);
}

void fnIif(int count) {
  switch (peekEntry().type) {
    case kTypeInteger:
    case kTypeNumeric: return fnIifn(count);
    case kTypeLogical: return fnIifl(count);
    case kTypeDate: return fnIifDate(count);
    case kTypeCharacter: return fnIifc(count);
    default: raiseError(kErrNullStringOrUnusableType);
  }
}

}  // namespace

void registerConversionFunctions() {
  setBuiltinByName("STR", fnStr);
  setBuiltinByName("VAL", fnVal);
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
