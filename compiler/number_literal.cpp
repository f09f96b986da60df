/*
 * Decides whether a literal's text is a 16-bit Integer or a double, applying the sign before the
 * range test.
 */
#include "compiler/number_literal.h"

#include <cmath>
#include <cstdlib>

namespace quorix {

NumberLiteral classifyNumberLiteral(const std::string& digits, bool negative) {
  double value = std::strtod(digits.c_str(), nullptr);
  if (negative) value = -value;
  const size_t point = digits.find('.');
  bool integer;
  if (point == std::string::npos) {
    // Both bounds are excluded: 31999 is an Integer, 32000 is Numeric.
    integer = value > -32000.0 && value < 32000.0;
  } else {
    // 5.0 and 5. are the Integer 5; 5.00, 0.0 and 500.0 stay Numeric.
    const size_t decimals = digits.size() - point - 1;
    // So 99.0 is an Integer and 100.0 is not.
    integer = decimals <= 1 && value == std::trunc(value) && value != 0.0 && value > -100.0 &&
              value < 100.0;
  }
  NumberLiteral out{integer, 0, value};
  // The ranges above keep this cast within int16_t.
  if (integer) out.integerValue = static_cast<int16_t>(value);
  return out;
}

}  // namespace quorix
