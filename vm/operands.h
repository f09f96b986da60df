// The operand registers that pops fill, shared by the operators and the
// built-in functions.
#pragma once
#include <cstdint>

namespace quorix {

struct OperandRegisters {
  uint16_t poppedType = 0;  // 5 or 8 after a numeric pop, 9 string, 7 date
  int16_t rightInt = 0, leftInt = 0;
  double rightDouble = 0, leftDouble = 0;
  const char* rightString = nullptr;
  const char* leftString = nullptr;
  int32_t rightDate = 0, leftDate = 0;
};

extern OperandRegisters gOperands;

void popNumber();     // Integer, Numeric or numeric text; else error 3
void popInteger();    // popNumber, Numeric truncated to the right integer
int32_t popInteger32();  // popNumber, truncated toward zero to 32 bits
void popDouble();     // popNumber, Integer widened to the right double
void popString();     // Character or Memo; else 111, null 75
void popTwoStrings();
void popDate();       // else error 4
void popTwoDates();
void popTwoNumbers();

// Next buffer of the temporary ring (256 bytes).
char* takeTemporary();

}  // namespace quorix
