// The setting words that the operators, dates and number display read.
// SET statements store into them through the setting table (numbers in the
// comments); they keep their values for the life of the process.
#pragma once
#include <cstdint>

namespace quorix {

extern int16_t gSetExact;       // 12: SET EXACT
extern int16_t gCentury;        // 22: SET CENTURY, LONGYEAR()
extern int16_t gSetDecimals;    // 25: SET DECIMALS
extern int16_t gFixedDecimals;  // 27: numbers always take SET DECIMALS
extern int16_t gDateFormat;     // 30: SET DATE (0 AMERICAN ... 13)

// Back to the start-up values (tests; a fresh process has them already).
void resetExpressionSettings();

}  // namespace quorix
