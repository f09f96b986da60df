// The record scope of database statements (ALL, NEXT n, RECORD n, REST,
// WHILE, the current record) with FOR and WHILE conditions.
#pragma once
#include <cstdint>

#include "core/statement_options.h"
#include "db/compiled_block.h"

namespace quorix {

struct WorkArea;

struct ScopeWalk {
  int scope = kScopeCurrent;
  uint32_t count = 0;            // n of NEXT and RECORD
  CompiledBlock forCondition;    // empty: none
  CompiledBlock whileCondition;  // scope 15
  uint32_t left = 0;             // NEXT records still to pass
};

// 0 when a record of the scope is current, else 39 (or 40, or an error).
int firstInScope(WorkArea& w, ScopeWalk& walk);
int nextInScope(WorkArea& w, ScopeWalk& walk);

}  // namespace quorix
