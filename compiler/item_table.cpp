#include "compiler/item_table.h"

#include <iterator>
#include <vector>

#include "language/item_codes.h"

namespace quorix {
namespace {

using O = Operands;

// The clause items as listings name them. The expression items' names and
// shapes come from the expression code's own table.
constexpr ItemInfo kClauseItems[] = {
    {500, "CL_TRAP", O::kNone}, {501, "CL_TRAP2", O::kNone},
    {502, "CL_OPTION3", O::kWord}, {506, "CL_POP_OPTION2", O::kNone},
    {507, "CL_TARGET", O::kNone}, {508, "CL_AREA", O::kWord},
    {509, "CL_TARGET_AREA", O::kWord}, {510, "CL_SCOPE_WORD", O::kWord},
    {511, "CL_NUMBER_A", O::kNone}, {512, "CL_VAR_AREA", O::kWord},
    {513, "CL_REFERENCE", O::kNone}, {514, "CL_POP_OPTION1", O::kNone},
    {515, "CL_INDEX_BLOCK", O::kBlockItem}, {516, "CL_UNSUPPORTED", O::kNone},
    {517, "CL_TEXT1", O::kNone}, {518, "CL_NUMBER_B", O::kNone},
    {519, "CL_TEXT2", O::kNone}, {520, "CL_TEXT_DROP", O::kNone},
    {521, "CL_CLEAR_TARGET", O::kNone}, {524, "CL_RIGHT_DOUBLE", O::kNone},
    {525, "CL_LEFT_DOUBLE", O::kNone}, {526, "CL_SPARE_STRING", O::kNone},
    {527, "CL_MODULE", O::kNone}, {528, "CL_LINE", O::kWord},
    {529, "CL_ARGCOUNT", O::kWord}, {550, "CL_FILE_DBF", O::kNone},
    {551, "CL_FILE_NDX", O::kNone}, {552, "CL_FILE_TXT", O::kNone},
    {553, "CL_FILE_MEM", O::kNone}, {554, "CL_FILE_RAW", O::kNone},
    {555, "CL_FILE_DAT", O::kNone}, {557, "CL_FILE_ANY", O::kNone},
    {558, "CL_FILE_FRM", O::kNone}, {564, "CL_ALIAS_AREA", O::kNone},
    {565, "CL_VAR_EXPR_LIST", O::kWord}, {566, "CL_EXPR_LIST", O::kWord},
    {567, "CL_PENDING", O::kBlockItem}, {568, "CL_VAR_LIST", O::kWord},
    {569, "CL_FILE2_COPY", O::kNone}, {570, "CL_PENDING2", O::kBlockItem},
    {573, "CL_CLEAR_PENDING", O::kNone},
    {575, "CL_FIELD_LIST", O::kNone},
    {576, "CL_CALL_FUNCTION", O::kNone}, {577, "CL_LOOKUP_ROUTINE", O::kNone},
};

// A listing reads some word operands as more than numbers: slots by symbol
// name, pool offsets as the constants they hold.
Operands listingOperands(int code, OperandShape shape) {
  switch (code) {
    case kOpVarSlot:
    case kOpSlotRef: return O::kSlot;
    case kOpNum: return O::kPoolDouble;
    case kOpStr: return O::kPoolString;
    default: break;
  }
  switch (shape) {
    case OperandShape::Word: return O::kWord;
    case OperandShape::DateWords: return O::kDate;
    case OperandShape::InlineText: return O::kInlineString;
    case OperandShape::Double: return O::kInlineDouble;
    case OperandShape::Block: return O::kBlock;
    default: return O::kNone;
  }
}

const std::vector<ItemInfo>& allItems() {
  static const std::vector<ItemInfo> items = [] {
    std::vector<ItemInfo> v;
    for (int code = 1; code <= kClLookUpRoutine; ++code)
      if (const char* name = itemName(code))
        v.push_back({code, name, listingOperands(code, itemOperandShape(code))});
    v.insert(v.end(), std::begin(kClauseItems), std::end(kClauseItems));
    return v;
  }();
  return items;
}

}  // namespace

const ItemInfo* itemByCode(int code) {
  for (const ItemInfo& i : allItems())
    if (i.code == code) return &i;
  return nullptr;
}

const ItemInfo* itemByName(const std::string& name) {
  for (const ItemInfo& i : allItems())
    if (name == i.name) return &i;
  return nullptr;
}

}  // namespace quorix
