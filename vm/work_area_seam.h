// What the interpreter asks of the database engine. The statement layer
// provides the answers and the host installs them at start-up; a runtime
// with any of them missing does not start.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;
struct StackEntry;
struct VariableRecord;

struct WorkAreaSeam {
  // Work area (0..9) whose alias is `alias` (upper case), or -1.
  int (*findAreaByAlias)(Runtime& rt, const char* alias) = nullptr;
  // Item 515: copy the block into the first index's expression slot of
  // `area`; returns 0, 11 (no table) or 82 (no index).
  int (*storeIndexExpression)(Runtime& rt, int area, const int16_t* block) = nullptr;
  // True when area 0..9 has a relation or filter but no LOCATE state; frees
  // the LOCATE state of an area that has one (sub-program start check).
  bool (*blocksSubProgram)(Runtime& rt, int area) = nullptr;
  // The field entry named `name` (upper case) of the table open in `area`
  // (0..10), or null; used when binding slots and finding names.
  VariableRecord* (*findField)(Runtime& rt, int area, const char* name) = nullptr;
  // Converts a field's text in the record buffer into its cached value.
  void (*refreshField)(Runtime& rt, VariableRecord* field) = nullptr;
  // The table-field store (STORE to a field, RESTORE): converts `value` to
  // the field's type; returns 0 or an error number.
  int (*storeField)(Runtime& rt, VariableRecord* field, const StackEntry& value) = nullptr;
  // Closes the table of one area (CLEAR ALL closes areas 0 to 9); 0 or an
  // error number.
  int (*closeTable)(Runtime& rt, int area) = nullptr;
};

// The answers of a machine without a database engine (the compiler's
// listings, which run no program): no alias names an area, no area has
// fields or tables, and what needs a table finds none (error 11).
WorkAreaSeam noWorkAreas();

}  // namespace quorix
