// The setting words that the operators, dates and number display read.
// SET statements store into them through the setting table (numbers in the
// comments); the runtime holds one set, and the date and number code of
// this layer takes it as a parameter.
#pragma once
#include <cstdint>

namespace quorix {

struct ValueSettings {
  int16_t exact = 0;          // 12: SET EXACT
  int16_t century = 0;        // 22: SET CENTURY, LONGYEAR()
  int16_t decimals = 2;       // 25: SET DECIMALS
  int16_t fixedDecimals = 0;  // 27: numbers always take SET DECIMALS
  int16_t dateFormat = 0;     // 30: SET DATE (0 AMERICAN ... 13)
};

}  // namespace quorix
