// Names and operand shapes of every item code, shared by the listing
// assembler and printer (and by the source compiler's emitter).
#pragma once
#include <string>

namespace quorix {

enum class Operands {
  kNone,
  kWord,          // one 16-bit word
  kSlot,          // symbol slot (by name in listings)
  kInlineString,  // bytes, NUL, padded to a word
  kPoolString,    // pool offset of a string
  kPoolDouble,    // pool offset of an 8-byte double
  kDate,          // two words, low first
  kInlineDouble,  // four words: a double carried in the code
  kBlock,         // [n] then n words ending with -2
  kBlockItem,     // clause items 515/567/570: a whole [10][n]... block follows
};

struct ItemInfo {
  int code;
  const char* name;
  Operands operands;
};

// Null when the code has no entry (printed as "ITEM n" / "STMT n").
const ItemInfo* itemByCode(int code);
const ItemInfo* itemByName(const std::string& name);

// Item codes the compiler emits by name.
enum ItemCode : int {
  kOpVarSlot = 1, kOpVarName = 2, kOpSlotRef = 3, kOpPlaceholder = 4, kOpInt = 5,
  kOpLogic = 6, kOpDate = 7, kOpNum = 8, kOpStr = 9, kOpBlock = 10, kOpText = 14,
  kOpName = 15, kOpPict = 16, kOpSub = 21, kOpAdd = 22, kOpDiv = 23, kOpMul = 24,
  kOpMod = 25, kOpPow = 26, kOpNeg = 27, kOpPlus = 28, kOpMinus = 29, kOpCall = 30,
  kOpGt = 31, kOpLt = 32, kOpGe = 33, kOpLe = 34, kOpEq = 35, kOpNe = 36, kOpNot = 37,
  kOpAnd = 38, kOpOr = 39, kOpTrap = 40, kOpContains = 42, kOpConcat = 43,
  kOpConcatTrim = 44, kOpOption1 = 45, kOpOption2 = 46, kOpDateAdd = 47, kOpDateSub = 48,
  kOpJumpFalse = 67, kOpJump = 68,
  kClOption3 = 502, kClTarget = 507, kClArea = 508, kClTargetArea = 509,
  kClScopeWord = 510, kClNumberA = 511, kClVarArea = 512, kClReference = 513,
  kClPopOption1 = 514, kClUnsupported = 516, kClText1 = 517, kClNumberB = 518,
  kClText2 = 519, kClModule = 527, kClLine = 528, kClArgCount = 529,
  kClFileDbf = 550, kClFileNdx = 551, kClFileTxt = 552, kClFileMem = 553,
  kClFileRaw = 554, kClFileDat = 555, kClFileAny = 557, kClFileFrm = 558,
  kClAliasArea = 564, kClVarExprList = 565, kClExprList = 566, kClPending = 567,
  kClVarList = 568, kClPending2 = 570, kOpToName = 571, kClClearPending = 573,
  kOpMacro = 574, kClFieldList = 575, kClCallFunction = 576, kClLookUpRoutine = 577,
};

}  // namespace quorix
