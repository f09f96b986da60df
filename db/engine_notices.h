// Calls the engine makes into the interpreter: compiled blocks are run for
// filters, relations and conditions, the interpreter drops its cached
// references to the fields of an area that closes, and hears of records
// written. The runtime's start-up
// installs them; the engine alone (tests, tools) may run without them.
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
  // A record of `area` was appended (1), written back after a change (2)
  // or left with nothing to write back (4), for the links that watch it.
  std::function<void(int area, int event)> recordNotice;
};

constexpr int kRecordAppended = 1;
constexpr int kRecordWritten = 2;
constexpr int kRecordLeftUnchanged = 4;

// 5 (condition not evaluable) when no evaluator is installed.
int evaluateBlock(const Database& db, const CompiledBlock& block, int area, BlockValue& out);
void notifyFieldsDropped(const Database& db, int area);
void notifyRecord(const Database& db, int area, int event);

}  // namespace quorix
