/*
 * Maps a type code to a string literal, which callers must neither free nor modify.
 */
#include "core/value_type.h"

namespace quorix {

const char* typeName(int type) {
  switch (type) {
    case kTypeInteger: return "Integer";
    case kTypeLogical: return "Logical";
    case kTypeDate: return "Date";
    case kTypeNumeric: return "Numeric";
    case kTypeCharacter: return "Character";
    case kTypeExpression: return "Expression";
    case kTypeMemo: return "Memo";
    case kTypePointer: return "Pointer";
    case kTypeArray: return "Array";
    case kTypePicture: return "Picture";
    // Statement operand codes 3, 4 and 15 land here too, just like 255.
    default: return "Not Init";
  }
}

}  // namespace quorix
