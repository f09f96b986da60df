// A value of the evaluation stack as the engine takes it (the values of
// keys, filters, relations and field stores).
#pragma once

#include "db/compiled_block.h"

namespace quorix {

struct StackEntry;

BlockValue blockValueFromEntry(const StackEntry& entry);

}  // namespace quorix
