// Pushing the value of a variable or field (items 1 and 2), and the loaders
// through which Memo and Picture values are fetched from their owners.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;
struct SymbolRecord;
struct VariableRecord;

// Installed by the host with the rest of the hooks.
struct ValueLoaders {
  // The text of a Memo variable or field; null with *error set when none
  // can be had.
  const char* (*memoText)(Runtime& rt, VariableRecord* var, int* error) = nullptr;
  // The picture data of a Picture field that is not loaded yet; null with
  // *error 0 for an empty field, null with *error set when none can be had.
  const uint8_t* (*pictureData)(Runtime& rt, VariableRecord* var, int* error) = nullptr;
};

// Follows arrays (the subscripts are on the stack) and Pointers, refreshes a
// field from its record and pushes the value; an Expression variable's
// block is evaluated and its value left on the stack. `symbol` describes
// the variable in error reports (may be null).
void pushVariableValue(Runtime& rt, VariableRecord* var, const SymbolRecord* symbol);

}  // namespace quorix
