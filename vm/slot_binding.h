// The record a program slot has cached, checked against the binding epoch:
// one counter that moves whenever something may change what a name finds
// (a table opened, closed or left, a variable made that hides an older one
// of its name). A slot whose epoch is behind looks its name up again, so
// no cached record outlives the change that made it wrong.
#pragma once
#include "vm/program_image.h"
#include "vm/runtime.h"

namespace quorix {

// The slot's record, or null when none is cached or the epoch moved since.
inline VariableRecord* cachedBinding(const Runtime& rt, const SymbolRecord& symbol) {
  return symbol.epoch == rt.bindingEpoch ? symbol.binding : nullptr;
}

inline void cacheBinding(const Runtime& rt, SymbolRecord& symbol, VariableRecord* record) {
  symbol.binding = record;
  symbol.epoch = rt.bindingEpoch;
}

// Every cached binding must be looked up again before its next use.
inline void moveBindingEpoch(Runtime& rt) { ++rt.bindingEpoch; }

}  // namespace quorix
