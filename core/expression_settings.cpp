/*
 * Defines the setting words; resetExpressionSettings repeats their initial values, so a changed
 * default must be changed twice.
 */
#include "core/expression_settings.h"

namespace quorix {

int16_t gSetExact = 0;
int16_t gCentury = 0;
int16_t gSetDecimals = 2;
int16_t gFixedDecimals = 0;
int16_t gDateFormat = 0;

void resetExpressionSettings() {
  gSetExact = 0;
  gCentury = 0;
  gSetDecimals = 2;
  gFixedDecimals = 0;
  gDateFormat = 0;
}

}  // namespace quorix
