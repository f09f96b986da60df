#include "compiler/item_table.h"

namespace quorix {
namespace {

// Every item with a name, as listings print and read it.
constexpr ItemInfo kItems[] = {
// clang-format off
#define QUORIX_ITEM(code, name, listing, operands) {kOp##name, listing, Operands::k##operands},
#define QUORIX_CLAUSE(code, name, listing, operands) {kCl##name, listing, Operands::k##operands},
#include "core/instruction_set.def"
    // clang-format on
};

}  // namespace

const ItemInfo* itemByCode(int code) {
  for (const ItemInfo& i : kItems)
    if (i.code == code) return &i;
  return nullptr;
}

const ItemInfo* itemByName(const std::string& name) {
  for (const ItemInfo& i : kItems)
    if (name == i.name) return &i;
  return nullptr;
}

}  // namespace quorix
