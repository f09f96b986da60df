// The items of compiled expression text as readable lines, for
// `quorixc --expr` and the fuzz targets.
#pragma once
#include <cstdint>
#include <string>

namespace quorix {

// The items of a block's item words, one per line ("OP_INT 5").
std::string listItems(const int16_t* items, int count);
// The items `text` compiles to (or the error number it raises).
std::string listExpressionItems(const char* text);

}  // namespace quorix
