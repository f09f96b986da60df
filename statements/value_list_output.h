// The values of a ? list, written on the current line: one space apart,
// numbers in their tracked widths, memo texts wrapped under their first
// line. LIST and DISPLAY of records write their lines with it too.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

// Evaluates every block before writing anything, then writes the values.
void writeValueList(Runtime& rt, const int16_t* const* blocks, int count);

}  // namespace quorix
