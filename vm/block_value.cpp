/*
 * Turns an evaluation stack entry into the engine's value, filling only the field its type uses.
 * Integer and Numeric share the number, a null text becomes an empty one, and types not listed
 * carry just their type.
 */
#include "vm/block_value.h"

#include <cstddef>

#include "core/value_type.h"
#include "vm/evaluation_stack.h"

namespace quorix {

BlockValue blockValueFromEntry(const StackEntry& e) {
  BlockValue v;
  v.type = e.type;
  switch (e.type) {
    case kTypeInteger: v.number = e.integer; break;
    case kTypeLogical: v.logical = e.integer != 0; break;
    case kTypeDate: v.date = e.date; break;
    case kTypeNumeric: v.number = e.numeric; break;
    case kTypeCharacter:
    case kTypeMemo: v.text = e.text ? e.text : ""; break;
    case kTypePicture:
      if (e.picture) {
        // The first two bytes give the length, low byte first: 0x10, 0x01 means 272. The copy
        // starts at those bytes, so they are part of it.
        size_t length = e.picture[0] | static_cast<size_t>(e.picture[1]) << 8;
        v.text.assign(reinterpret_cast<const char*>(e.picture), length);
      }
      break;
    default: break;
  }
  return v;
}

}  // namespace quorix
