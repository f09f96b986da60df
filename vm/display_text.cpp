// The display text of the value on top of the stack: the "?" display, the
// text clause registers and TOSTRING.
#include "vm/display_text.h"

#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "core/expression_settings.h"
#include "core/number_text.h"
#include "vm/width_counters.h"
#include "core/errors.h"
#include "vm/variable_error.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"
#include "core/error_numbers.h"

namespace quorix {

namespace {

constexpr int kDisplayMax = 200;
constexpr int kDefaultWidth = 17;
constexpr int kPlaceDisplay = 23;

char gDisplay[kNumberWidthMax + 1];

void copyDisplay(const char* text) {
  size_t n = text ? strnlen(text, kDisplayMax) : 0;
  std::memcpy(gDisplay, text, n);
  gDisplay[n] = 0;
}

}  // namespace

void numericDisplayText(double x, char* out) {
  int width = gWidths.width ? gWidths.width : kDefaultWidth;
  if (width > kDisplayMax) width = kDisplayMax;
  // A pushed Numeric variable sets the decimals, 0 included (a field
  // N(3,0) shows no fraction); SET DECIMALS serves when none was pushed.
  if (gWidths.width != 0 && !gFixedDecimals) {
    numberText(x, width, gWidths.decimals, out, true);
    return;
  }
  // Fractions written with SET DECIMALS lose their trailing zeros.
  if (numberText(x, width, gSetDecimals, out, true)) trimZeros(out, width);
}

const char* valueToText() {
  StackEntry e = popEntry();
  gRegs.option3 = static_cast<int16_t>(e.type);
  switch (e.type) {
    case kTypePlaceholder:
      copyDisplay(gRegs.text1);
      break;
    case kTypeInteger:
      std::snprintf(gDisplay, sizeof gDisplay, "%17d", e.integer);
      break;
    case kTypeLogical:
      copyDisplay(e.integer ? ".T." : ".F.");
      break;
    case kTypeDate: {
      char text[kDateTextMax];
      dateToText(e.date, text);
      copyDisplay(text);
      break;
    }
    case kTypeNumeric:
      numericDisplayText(e.numeric, gDisplay);
      break;
    case kTypeCharacter:
    case kTypeMemo:
      copyDisplay(e.text);
      break;
    default:
      raiseErrorWithVariable(nullptr, nullptr, kPlaceDisplay, kErrTypeNotAcceptedOrNoTarget);
  }
  return gDisplay;
}

}  // namespace quorix
