// The names of the items as listings show them and the layout of their
// operand words, from the instruction set's table.
#pragma once
#include <cstdint>

#include "core/instruction_set.h"

namespace quorix {

// How an item's operand words are laid out.
enum class OperandShape {
  None,         // no operand words
  Word,         // one word (slot, value, pool offset, function index, option)
  DateWords,    // two words, low word first
  InlineText,   // NUL-terminated bytes padded to a word
  Double,       // four words holding a double
  Block,        // count n, then n words ending with -2
  InlineBlock,  // a whole block [10][n]...[-2] (clause items)
  Invalid,      // no item
};

// "OP_ADD", "CL_LINE" and so on; null for statement opcodes and for codes
// that are no item.
const char* itemName(int code);
OperandShape itemOperandShape(int code);
// The item code of a name as itemName gives it, or 0.
int itemCodeByName(const char* name);

}  // namespace quorix
