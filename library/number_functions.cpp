// Number functions: magnitudes, rounding, remainders, the C library's
// mathematics and the random generator.
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// The rounded constant that DTOR and RTOD share.
constexpr double kDegreesPerRadian = 57.29579;
// More decimals than a double holds only lengthen the text.
constexpr int kRoundDecimalsMax = 20;

struct NumberArgument {
  double value;
  bool integer;
};

NumberArgument popNumberWithType(Runtime& rt) {
  const double value = popNumberArgument(rt);
  return {value, rt.operands.poppedType == kTypeInteger};
}

// A zero result is pushed without a sign: truncating -0.5 or the remainder
// of -6 by 3 must not show as "-0".
void pushResult(Runtime& rt, double result) { pushNumeric(rt.stack, result == 0.0 ? 0.0 : result); }

// A domain or range error is an error of the program, never a NaN or an
// infinity left for later arithmetic to spread.
void pushChecked(Runtime& rt, double result, const char* name) {
  if (!std::isfinite(result))
    raiseErrorWithText(std::string(name) + "(): argument outside its domain or result out of range",
                       kErrInvalidNumericValue);
  pushResult(rt, result);
}

// The number rounded to `decimals` decimals through its printed text, so
// that it agrees with the display: exact halves away from zero, every other
// value by its binary value.
double printedAndReadBack(double x, int decimals) {
  char text[400];
  printFixed(text, sizeof text, x, 0, decimals);
  return std::strtod(text, nullptr);
}

void fnAbs(Runtime& rt, int) { pushNumeric(rt.stack, std::fabs(popNumberArgument(rt))); }

void fnInt(Runtime& rt, int) { pushResult(rt, std::trunc(popNumberArgument(rt))); }

void fnFrac(Runtime& rt, int) {
  const NumberArgument x = popNumberWithType(rt);
  pushResult(rt, x.integer ? 0.0 : x.value - std::trunc(x.value));
}

// ROUND(x [, d]): d defaults to SET DECIMALS. A negative d has no fixed
// notation; it rounds to whole numbers.
void fnRound(Runtime& rt, int count) {
  int decimals = rt.values.decimals;
  if (count >= 2) decimals = popCountArgument(rt);
  const double x = popNumberArgument(rt);
  if (decimals < 0) decimals = 0;
  if (decimals > kRoundDecimalsMax) decimals = kRoundDecimalsMax;
  pushChecked(rt, printedAndReadBack(x, decimals), "ROUND");
}

void pushSmallerOrLarger(Runtime& rt, bool larger) {
  const NumberArgument b = popNumberWithType(rt);
  const NumberArgument a = popNumberWithType(rt);
  const bool takeA = larger ? a.value >= b.value : a.value <= b.value;
  const double result = takeA ? a.value : b.value;
  if (a.integer && b.integer)
    pushInteger(rt.stack, static_cast<int16_t>(result));
  else
    pushResult(rt, result);
}

void fnMin(Runtime& rt, int) { pushSmallerOrLarger(rt, false); }
void fnMax(Runtime& rt, int) { pushSmallerOrLarger(rt, true); }

// MOD takes the sign of the divisor, unlike the "\" operator.
void fnMod(Runtime& rt, int) {
  const double b = popNumberArgument(rt);
  const double a = popNumberArgument(rt);
  if (b == 0.0) raiseError(kErrDivisionByZero);
  double r = std::fmod(a, b);
  if (r != 0.0 && ((a < 0.0) != (b < 0.0))) r += b;
  pushChecked(rt, r, "MOD");
}

void fnNrange(Runtime& rt, int) {
  const double high = popNumberArgument(rt);
  const double low = popNumberArgument(rt);
  const double x = popNumberArgument(rt);
  pushLogical(rt.stack, low <= x && x <= high);
}

void fnSign(Runtime& rt, int) { pushInteger(rt.stack, popNumberArgument(rt) >= 0.0 ? 1 : -1); }

template <double (*F)(double)>
void mathFunction(Runtime& rt, const char* name) {
  pushChecked(rt, F(popNumberArgument(rt)), name);
}

double sqrtOf(double x) { return std::sqrt(x); }
double logOf(double x) { return std::log(x); }
double log10Of(double x) { return std::log10(x); }
double expOf(double x) { return std::exp(x); }
double floorOf(double x) { return std::floor(x); }
double ceilOf(double x) { return std::ceil(x); }
double sinOf(double x) { return std::sin(x); }
double cosOf(double x) { return std::cos(x); }
double tanOf(double x) { return std::tan(x); }
double asinOf(double x) { return std::asin(x); }
double acosOf(double x) { return std::acos(x); }
double atanOf(double x) { return std::atan(x); }

void fnSqrt(Runtime& rt, int) { mathFunction<sqrtOf>(rt, "SQRT"); }
void fnLog(Runtime& rt, int) { mathFunction<logOf>(rt, "LOG"); }
void fnLog10(Runtime& rt, int) { mathFunction<log10Of>(rt, "LOG10"); }
void fnExp(Runtime& rt, int) { mathFunction<expOf>(rt, "EXP"); }
void fnFloor(Runtime& rt, int) { mathFunction<floorOf>(rt, "FLOOR"); }
void fnCeiling(Runtime& rt, int) { mathFunction<ceilOf>(rt, "CEILING"); }
void fnSin(Runtime& rt, int) { mathFunction<sinOf>(rt, "SIN"); }
void fnCos(Runtime& rt, int) { mathFunction<cosOf>(rt, "COS"); }
void fnTan(Runtime& rt, int) { mathFunction<tanOf>(rt, "TAN"); }
void fnAsin(Runtime& rt, int) { mathFunction<asinOf>(rt, "ASIN"); }
void fnAcos(Runtime& rt, int) { mathFunction<acosOf>(rt, "ACOS"); }
void fnAtan(Runtime& rt, int) { mathFunction<atanOf>(rt, "ATAN"); }

void fnDtor(Runtime& rt, int) {
  pushChecked(rt, popNumberArgument(rt) / kDegreesPerRadian, "DTOR");
}

// Rounded to 4 decimals through the printed text.
void fnRtod(Runtime& rt, int) {
  const double degrees = popNumberArgument(rt) * kDegreesPerRadian;
  pushChecked(rt, printedAndReadBack(degrees, 4), "RTOD");
}

void fnPi(Runtime& rt, int) { pushNumeric(rt.stack, 3.141592653589793); }
void fnNate(Runtime& rt, int) { pushNumeric(rt.stack, 2.718281828459045); }

// RANDOM([seed]): a seed of 0 restarts the sequence from seed 0, any other
// seed from the seconds of the clock. The draw is kept to the positive
// 16-bit range so that it stays an Integer.
void fnRandom(Runtime& rt, int count) {
  if (count >= 1) {
    const double seed = popNumberArgument(rt);
    if (seed == 0.0) {
      std::srand(0);
    } else {
      const std::time_t now = std::time(nullptr);
      std::tm parts{};
      localtime_r(&now, &parts);
      std::srand(static_cast<unsigned>(parts.tm_sec));
    }
  }
  pushInteger(rt.stack, static_cast<int16_t>(std::rand() & 0x7FFF));
}

}  // namespace

void registerNumberFunctions() {
  setBuiltinByName("ABS", fnAbs);
  setBuiltinByName("INT", fnInt);
  setBuiltinByName("FRAC", fnFrac);
  setBuiltinByName("ROUND", fnRound);
  setBuiltinByName("MIN", fnMin);
  setBuiltinByName("MAX", fnMax);
  setBuiltinByName("MOD", fnMod);
  setBuiltinByName("NRANGE", fnNrange);
  setBuiltinByName("SIGN", fnSign);
  setBuiltinByName("SQRT", fnSqrt);
  setBuiltinByName("LOG", fnLog);
  setBuiltinByName("LOG10", fnLog10);
  setBuiltinByName("EXP", fnExp);
  setBuiltinByName("FLOOR", fnFloor);
  setBuiltinByName("CEILING", fnCeiling);
  setBuiltinByName("SIN", fnSin);
  setBuiltinByName("COS", fnCos);
  setBuiltinByName("TAN", fnTan);
  setBuiltinByName("ARCSIN", fnAsin);
  setBuiltinByName("ACOS", fnAcos);
  setBuiltinByName("ARCTAN", fnAtan);
  setBuiltinByName("DTOR", fnDtor);
  setBuiltinByName("RTOD", fnRtod);
  setBuiltinByName("PI", fnPi);
  setBuiltinByName("NATE", fnNate);
  setBuiltinByName("RANDOM", fnRandom);
}

}  // namespace quorix
