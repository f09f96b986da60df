// Value type codes as they appear on the evaluation stack (16-bit type word)
// and in variable records (type byte). The numbers are part of the compiled
// program format and of ".MEM" files, so they never change.
#pragma once
#include <cstdint>

namespace quorix {

enum ValueType : uint16_t {
  kTypeSlotRef = 3,      // statement operand: a variable slot number
  kTypePlaceholder = 4,  // statement operand: one word nothing reads
  kTypeInteger = 5,      // signed 16-bit
  kTypeLogical = 6,      // 0 or 1
  kTypeDate = 7,         // signed 32-bit day number
  kTypeNumeric = 8,      // IEEE double
  kTypeCharacter = 9,    // NUL-terminated bytes
  kTypeExpression = 10,  // expression block
  kTypeMemo = 11,        // NUL-terminated memo text
  kTypePointer = 12,     // reference to a variable record
  kTypeArray = 13,       // variables only
  kTypeVarName = 15,     // statement operand: a variable name
  kTypePicture = 16,     // picture data
  kTypeNotInit = 255,    // array element not yet assigned
};

// The printed name of a type ("Integer", "Logical", ...); "Not Init" for
// anything without a name of its own.
const char* typeName(int type);

}  // namespace quorix
