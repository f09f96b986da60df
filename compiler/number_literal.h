// The integer literal rule: which number literals are Integers and which
// are Numeric doubles. It must give the same answer as the run-time
// expression compiler, so a macro and the same compiled text agree in value
// and type.
#pragma once
#include <cstdint>
#include <string>

namespace quorix {

struct NumberLiteral {
  bool integer;
  int16_t integerValue;
  double value;
};

// `digits` is the literal as the tokenizer read it (digits and at most one
// "."); `negative` when a "-" stood directly before it.
NumberLiteral classifyNumberLiteral(const std::string& digits, bool negative);

}  // namespace quorix
