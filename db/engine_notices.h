// Calls the engine makes into the interpreter: compiled blocks are run for
// filters, relations and conditions, and the interpreter drops its cached
// references to the fields of an area that closes. The runtime's start-up
// installs both; the engine alone (tests, tools) may run without them.
#pragma once
#include <functional>

#include "db/compiled_block.h"

namespace quorix {

struct Database;

struct EngineHooks {
  // Runs `block` with `area` as the current work area. 0 with the value
  // filled in, or an error number.
  std::function<int(const CompiledBlock& block, int area, BlockValue& out)> evaluate;
  // Called when an area's field entries are about to go away (close, and
  // SELECT leaving the area).
  std::function<void(int area)> fieldsDropped;
};

// 5 (condition not evaluable) when no evaluator is installed.
int evaluateBlock(const Database& db, const CompiledBlock& block, int area, BlockValue& out);
void notifyFieldsDropped(const Database& db, int area);

}  // namespace quorix
