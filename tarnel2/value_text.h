// Column values to text and back, through the library's own conversion,
// so that every backend shows a value the same way.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

// The whole text of a value of a convertible type; empty for a null value,
// a value shorter than the type's binary form, or when the conversion
// fails. The buffer is sized from the value, so a long value is never cut
// here.
std::string valueText(int type, const unsigned char* data, std::int32_t length);
// The binary form of `text` read as a value of `type`; false when the
// text is no such value.
bool valueFromText(int type, std::string_view text, std::vector<unsigned char>& out);
// The binary form of a floating-point number as `type` (money, float).
bool valueFromDouble(int type, double number, std::vector<unsigned char>& out);

}  // namespace quorix
