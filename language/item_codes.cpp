#include "language/item_codes.h"

#include <cstring>

namespace quorix {

using namespace item;

namespace {

struct ItemInfo {
  int16_t code;
  const char* name;
  OperandShape shape;
};

const ItemInfo kItems[] = {
    {kOpVarSlot, "OP_VARSLOT", OperandShape::Word},
    {kOpVarName, "OP_VARNAME", OperandShape::InlineText},
    {kOpSlotRef, "OP_SLOTREF", OperandShape::Word},
    {kOpPlaceholder, "OP_PLACEHOLDER", OperandShape::Word},
    {kOpInt, "OP_INT", OperandShape::Word},
    {kOpLogic, "OP_LOGIC", OperandShape::Word},
    {kOpDate, "OP_DATE", OperandShape::DateWords},
    {kOpNum, "OP_NUM", OperandShape::Word},
    {kOpStr, "OP_STR", OperandShape::Word},
    {kOpBlock, "OP_BLOCK", OperandShape::Block},
    {kOpText, "OP_TEXT", OperandShape::InlineText},
    {kOpName, "OP_NAME", OperandShape::InlineText},
    {kOpPict, "OP_PICT", OperandShape::Word},
    {kOpNumInline, "OP_NUMINLINE", OperandShape::Double},
    {kOpSub, "OP_SUB", OperandShape::None},
    {kOpAdd, "OP_ADD", OperandShape::None},
    {kOpDiv, "OP_DIV", OperandShape::None},
    {kOpMul, "OP_MUL", OperandShape::None},
    {kOpMod, "OP_MOD", OperandShape::None},
    {kOpPow, "OP_POW", OperandShape::None},
    {kOpNeg, "OP_NEG", OperandShape::None},
    {kOpPlus, "OP_PLUS", OperandShape::None},
    {kOpMinus, "OP_MINUS", OperandShape::None},
    {kOpCall, "OP_CALL", OperandShape::Word},
    {kOpGt, "OP_GT", OperandShape::None},
    {kOpLt, "OP_LT", OperandShape::None},
    {kOpGe, "OP_GE", OperandShape::None},
    {kOpLe, "OP_LE", OperandShape::None},
    {kOpEq, "OP_EQ", OperandShape::None},
    {kOpNe, "OP_NE", OperandShape::None},
    {kOpNot, "OP_NOT", OperandShape::None},
    {kOpAnd, "OP_AND", OperandShape::None},
    {kOpOr, "OP_OR", OperandShape::None},
    {kOpTrap, "OP_TRAP", OperandShape::None},
    {kOpContains, "OP_CONTAINS", OperandShape::None},
    {kOpConcat, "OP_CONCAT", OperandShape::None},
    {kOpConcatTrim, "OP_CONCAT_TRIM", OperandShape::None},
    {kOpOption1, "OP_OPTION1", OperandShape::Word},
    {kOpOption2, "OP_OPTION2", OperandShape::Word},
    {kOpDateAdd, "OP_DATE_ADD", OperandShape::None},
    {kOpDateSub, "OP_DATE_SUB", OperandShape::None},
    {kOpSgt, "OP_SGT", OperandShape::None},
    {kOpSlt, "OP_SLT", OperandShape::None},
    {kOpSge, "OP_SGE", OperandShape::None},
    {kOpSle, "OP_SLE", OperandShape::None},
    {kOpSeq, "OP_SEQ", OperandShape::None},
    {kOpSne, "OP_SNE", OperandShape::None},
    {kOpDgt, "OP_DGT", OperandShape::None},
    {kOpDlt, "OP_DLT", OperandShape::None},
    {kOpDge, "OP_DGE", OperandShape::None},
    {kOpDle, "OP_DLE", OperandShape::None},
    {kOpDeq, "OP_DEQ", OperandShape::None},
    {kOpDne, "OP_DNE", OperandShape::None},
    {kOpNgt, "OP_NGT", OperandShape::None},
    {kOpNlt, "OP_NLT", OperandShape::None},
    {kOpNge, "OP_NGE", OperandShape::None},
    {kOpNle, "OP_NLE", OperandShape::None},
    {kOpNeq, "OP_NEQ", OperandShape::None},
    {kOpNne, "OP_NNE", OperandShape::None},
    {kOpJumpFalse, "OP_JUMPFALSE", OperandShape::None},
    {kOpJump, "OP_JUMP", OperandShape::None},
    {kOpToName, "OP_TONAME", OperandShape::None},
    {kOpMacro, "OP_MACRO", OperandShape::None},
};

const ItemInfo* find(int code) {
  for (const ItemInfo& i : kItems)
    if (i.code == code) return &i;
  return nullptr;
}

}  // namespace

const char* itemName(int code) {
  const ItemInfo* i = find(code);
  return i ? i->name : nullptr;
}

OperandShape itemOperandShape(int code) {
  const ItemInfo* i = find(code);
  return i ? i->shape : OperandShape::Invalid;
}

int itemCodeByName(const char* name) {
  for (const ItemInfo& i : kItems)
    if (std::strcmp(i.name, name) == 0) return i.code;
  return 0;
}

}  // namespace quorix
