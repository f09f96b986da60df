// Names and operand shapes of every item code, shared by the listing
// assembler and printer (and by the source compiler's emitter).
#pragma once
#include <string>

#include "core/instruction_set.h"

namespace quorix {

struct ItemInfo {
  int code;
  const char* name;
  Operands operands;
};

// Null when the code has no entry (printed as "ITEM n" / "STMT n").
const ItemInfo* itemByCode(int code);
const ItemInfo* itemByName(const std::string& name);

}  // namespace quorix
