// The display text of the value on top of the stack: the "?" display, the
// text clause registers and TOSTRING.
#include "vm/display_text.h"

#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/value_settings.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variable_error.h"
#include "vm/width_counters.h"

namespace quorix {

namespace {

constexpr int kDisplayMax = 200;
constexpr int kDefaultWidth = 17;
constexpr int kPlaceDisplay = 23;

static_assert(sizeof(DisplayBuffer::text) == kNumberWidthMax + 1);

void copyDisplay(char* display, const char* text) {
  size_t n = text ? strnlen(text, kDisplayMax) : 0;
  std::memcpy(display, text, n);
  display[n] = 0;
}

}  // namespace

void numericDisplayText(const Runtime& rt, double x, char* out) {
  const WidthCounters& widths = rt.widths;
  const ValueSettings& values = rt.values;
  int width = widths.width ? widths.width : kDefaultWidth;
  if (width > kDisplayMax) width = kDisplayMax;
  // A pushed Numeric variable sets the decimals, 0 included (a field
  // N(3,0) shows no fraction); SET DECIMALS serves when none was pushed.
  if (widths.width != 0 && !values.fixedDecimals) {
    numberText(values, x, width, widths.decimals, out, true);
    return;
  }
  // Fractions written with SET DECIMALS lose their trailing zeros, except
  // under SET FIXED ON, whose whole point is that every number shows the
  // same decimals.
  if (numberText(values, x, width, values.decimals, out, true) && !values.fixedDecimals)
    trimZeros(values, out, width);
}

const char* valueToText(Runtime& rt) {
  char* const display = rt.display.text;
  StackEntry e = popEntry(rt.stack);
  rt.regs.option3 = static_cast<int16_t>(e.type);
  switch (e.type) {
    case kTypePlaceholder: copyDisplay(display, rt.regs.text1); break;
    case kTypeInteger: std::snprintf(display, sizeof rt.display.text, "%17d", e.integer); break;
    case kTypeLogical: copyDisplay(display, e.integer ? ".T." : ".F."); break;
    case kTypeDate: {
      char text[kDateTextMax];
      dateToText(rt.values, e.date, text);
      copyDisplay(display, text);
      break;
    }
    case kTypeNumeric: numericDisplayText(rt, e.numeric, display); break;
    case kTypeCharacter:
    case kTypeMemo: copyDisplay(display, e.text); break;
    default: raiseErrorWithVariable(nullptr, nullptr, kPlaceDisplay, kErrTypeNotAcceptedOrNoTarget);
  }
  return display;
}

}  // namespace quorix
