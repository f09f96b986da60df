// The operand registers that pops fill, shared by the operators and the
// built-in functions.
#pragma once
#include <cstdint>

#include "vm/temporaries.h"

namespace quorix {

struct Runtime;

struct OperandRegisters {
  uint16_t poppedType = 0;  // 5 or 8 after a numeric pop, 9 string, 7 date
  int16_t rightInt = 0, leftInt = 0;
  double rightDouble = 0, leftDouble = 0;
  const char* rightString = nullptr;
  const char* leftString = nullptr;
  int32_t rightDate = 0, leftDate = 0;
};

// Each pops from the runtime's stack into its operand registers.
void popNumber(Runtime& rt);        // Integer, Numeric or numeric text; else error 3
void popInteger(Runtime& rt);       // popNumber, Numeric truncated to the right integer
int32_t popInteger32(Runtime& rt);  // popNumber, truncated toward zero to 32 bits
void popDouble(Runtime& rt);        // popNumber, Integer widened to the right double
void popString(Runtime& rt);        // Character or Memo; else 111, null 75
void popTwoStrings(Runtime& rt);
void popDate(Runtime& rt);  // else error 4
void popTwoDates(Runtime& rt);

}  // namespace quorix
