#include "compiler/item_table.h"

#include <cstring>

namespace quorix {
namespace {

using O = Operands;

constexpr ItemInfo kItems[] = {
    {1, "OP_VARSLOT", O::kSlot}, {2, "OP_VARNAME", O::kInlineString},
    {3, "OP_SLOTREF", O::kSlot}, {4, "OP_PLACEHOLDER", O::kWord}, {5, "OP_INT", O::kWord},
    {6, "OP_LOGIC", O::kWord}, {7, "OP_DATE", O::kDate}, {8, "OP_NUM", O::kPoolDouble},
    {9, "OP_STR", O::kPoolString}, {10, "OP_BLOCK", O::kBlock},
    {14, "OP_TEXT", O::kInlineString}, {15, "OP_NAME", O::kInlineString},
    {16, "OP_PICT", O::kWord}, {17, "OP_NUMINLINE", O::kInlineDouble}, {21, "OP_SUB", O::kNone}, {22, "OP_ADD", O::kNone},
    {23, "OP_DIV", O::kNone}, {24, "OP_MUL", O::kNone}, {25, "OP_MOD", O::kNone},
    {26, "OP_POW", O::kNone}, {27, "OP_NEG", O::kNone}, {28, "OP_PLUS", O::kNone},
    {29, "OP_MINUS", O::kNone}, {30, "OP_CALL", O::kWord}, {31, "OP_GT", O::kNone},
    {32, "OP_LT", O::kNone}, {33, "OP_GE", O::kNone}, {34, "OP_LE", O::kNone},
    {35, "OP_EQ", O::kNone}, {36, "OP_NE", O::kNone}, {37, "OP_NOT", O::kNone},
    {38, "OP_AND", O::kNone}, {39, "OP_OR", O::kNone}, {40, "OP_TRAP", O::kNone},
    {42, "OP_CONTAINS", O::kNone}, {43, "OP_CONCAT", O::kNone},
    {44, "OP_CONCAT_TRIM", O::kNone}, {45, "OP_OPTION1", O::kWord},
    {46, "OP_OPTION2", O::kWord}, {47, "OP_DATE_ADD", O::kNone},
    {48, "OP_DATE_SUB", O::kNone}, {49, "OP_SGT", O::kNone}, {50, "OP_SLT", O::kNone},
    {51, "OP_SGE", O::kNone}, {52, "OP_SLE", O::kNone}, {53, "OP_SEQ", O::kNone},
    {54, "OP_SNE", O::kNone}, {55, "OP_DGT", O::kNone}, {56, "OP_DLT", O::kNone},
    {57, "OP_DGE", O::kNone}, {58, "OP_DLE", O::kNone}, {59, "OP_DEQ", O::kNone},
    {60, "OP_DNE", O::kNone}, {61, "OP_NGT", O::kNone}, {62, "OP_NLT", O::kNone},
    {63, "OP_NGE", O::kNone}, {64, "OP_NLE", O::kNone}, {65, "OP_NEQ", O::kNone},
    {66, "OP_NNE", O::kNone}, {67, "OP_JUMPFALSE", O::kNone}, {68, "OP_JUMP", O::kNone},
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
    {571, "OP_TONAME", O::kNone}, {573, "CL_CLEAR_PENDING", O::kNone},
    {574, "OP_MACRO", O::kNone}, {575, "CL_FIELD_LIST", O::kNone},
    {576, "CL_CALL_FUNCTION", O::kNone}, {577, "CL_LOOKUP_ROUTINE", O::kNone},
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
