/*
 * Maps item codes to listing names and operand shapes, and names back to codes. The two macros
 * turn the entries of the included instruction list into table rows, with layout() reducing each
 * operand kind to the shape it occupies. Lookups scan that table from the top, so the first of
 * several matching rows wins.
 */
#include "language/item_codes.h"

#include <cstring>

namespace quorix {

namespace {

struct ItemInfo {
  int16_t code;
  const char* name;
  OperandShape shape;
};

// The words an operand takes, whatever a listing reads into them.
constexpr OperandShape layout(Operands operands) {
  switch (operands) {
    case Operands::kNone: return OperandShape::None;
    case Operands::kWord:
    // Slots and pool constants take one word like a plain operand, so stepping over them needs no
    // knowledge of what the word refers to.
    case Operands::kSlot:
    case Operands::kPoolString:
    case Operands::kPoolDouble: return OperandShape::Word;
    case Operands::kDate: return OperandShape::DateWords;
    case Operands::kInlineString: return OperandShape::InlineText;
    case Operands::kInlineDouble: return OperandShape::Double;
    case Operands::kBlock: return OperandShape::Block;
    case Operands::kBlockItem: return OperandShape::InlineBlock;
  }
  return OperandShape::Invalid;
}

constexpr ItemInfo kItems[] = {
// clang-format off
#define QUORIX_ITEM(code, name, listing, operands) \
  {kOp##name, listing, layout(Operands::k##operands)},
#define QUORIX_CLAUSE(code, name, listing, operands) \
  {kCl##name, listing, layout(Operands::k##operands)},
#include "core/instruction_set.def"
    // clang-format on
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

// The match is exact, including case; 0 means no such name, so a row with code 0 would look like a
// miss.
int itemCodeByName(const char* name) {
  for (const ItemInfo& i : kItems)
    if (std::strcmp(i.name, name) == 0) return i.code;
  return 0;
}

}  // namespace quorix
