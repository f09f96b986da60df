/*
 * Both lookups search one table, so a type added to it can at once be named by clients and
 * converted to text.
 */
#include "tarnel2/dblib_types.h"

namespace quorix {

namespace {

struct NamedType {
  std::string_view name;
  int type;
};

constexpr NamedType kNamedTypes[] = {
    {"CHAR", kSqlChar},   {"INT4", kSqlInt4},         {"INT1", kSqlInt1}, {"INT2", kSqlInt2},
    {"MONEY", kSqlMoney}, {"DATETIME", kSqlDatetime}, {"FLT8", kSqlFlt8},
};

}  // namespace

int datatypeOfName(std::string_view name) {
  for (const NamedType& entry : kNamedTypes)
    if (entry.name == name) return entry.type;
  // No table entry has token 0, so it can stand for an unknown name.
  return 0;
}

bool convertibleDatatype(int type) {
  for (const NamedType& entry : kNamedTypes)
    if (entry.type == type) return true;
  return false;
}

}  // namespace quorix
