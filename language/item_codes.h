// Codes of the expression items, their names as listings show them and the
// shape of their operands.
#pragma once
#include <cstdint>

namespace quorix {

namespace item {

enum Code : int16_t {
  kOpVarSlot = 1, kOpVarName = 2, kOpSlotRef = 3, kOpPlaceholder = 4,
  kOpInt = 5, kOpLogic = 6, kOpDate = 7, kOpNum = 8, kOpStr = 9, kOpBlock = 10,
  kOpText = 14, kOpName = 15, kOpPict = 16,
  // A Numeric constant carried in the code itself (4 words, the double's
  // bytes), so that text compiled at run time needs no constant pool.
  kOpNumInline = 17,
  kOpSub = 21, kOpAdd = 22, kOpDiv = 23, kOpMul = 24, kOpMod = 25, kOpPow = 26,
  kOpNeg = 27, kOpPlus = 28, kOpMinus = 29, kOpCall = 30,
  kOpGt = 31, kOpLt = 32, kOpGe = 33, kOpLe = 34, kOpEq = 35, kOpNe = 36,
  kOpNot = 37, kOpAnd = 38, kOpOr = 39, kOpTrap = 40,
  kOpContains = 42, kOpConcat = 43, kOpConcatTrim = 44,
  kOpOption1 = 45, kOpOption2 = 46, kOpDateAdd = 47, kOpDateSub = 48,
  kOpSgt = 49, kOpSlt = 50, kOpSge = 51, kOpSle = 52, kOpSeq = 53, kOpSne = 54,
  kOpDgt = 55, kOpDlt = 56, kOpDge = 57, kOpDle = 58, kOpDeq = 59, kOpDne = 60,
  kOpNgt = 61, kOpNlt = 62, kOpNge = 63, kOpNle = 64, kOpNeq = 65, kOpNne = 66,
  kOpJumpFalse = 67, kOpJump = 68,
  kOpToName = 571, kOpMacro = 574,
};

}  // namespace item

// How an item's operand words are laid out.
enum class OperandShape {
  None,        // no operand words
  Word,        // one word (slot, value, pool offset, function index, option)
  DateWords,   // two words, low word first
  InlineText,  // NUL-terminated bytes padded to a word
  Double,      // four words holding a double
  Block,       // count n, then n words ending with -2
  Invalid,     // not an expression item
};

// "OP_ADD" and so on; null for codes that are no expression item.
const char* itemName(int code);
OperandShape itemOperandShape(int code);
// The item code of a name as itemName gives it, or 0.
int itemCodeByName(const char* name);

}  // namespace quorix
