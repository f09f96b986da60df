// What the interpreter asks of the database engine. The engine installs its
// answers at start-up; until it does, no table is open anywhere.
#pragma once
#include <cstdint>

namespace quorix {

struct StackEntry;
struct VariableRecord;

struct WorkAreaSeam {
  // Work area (0..9) whose alias is `alias` (upper case), or -1.
  int (*findAreaByAlias)(const char* alias) = nullptr;
  // Item 515: copy the block into the first index's expression slot of
  // `area`; returns 0, 11 (no table) or 82 (no index).
  int (*storeIndexExpression)(int area, const int16_t* block) = nullptr;
  // Closes every table and the files of the file layer (termination).
  void (*closeAll)() = nullptr;
  // True when area 0..9 has a relation or filter but no LOCATE state; frees
  // the LOCATE state of an area that has one (sub-program start check).
  bool (*blocksSubProgram)(int area) = nullptr;
  // The field entry named `name` (upper case) of the table open in `area`
  // (0..10), or null; used when binding slots and finding names.
  VariableRecord* (*findField)(int area, const char* name) = nullptr;
  // Converts a field's text in the record buffer into its cached value.
  void (*refreshField)(VariableRecord* field) = nullptr;
  // The table-field store (STORE to a field, RESTORE): converts `value` to
  // the field's type; returns 0 or an error number.
  int (*storeField)(VariableRecord* field, const StackEntry& value) = nullptr;
  // Closes the table of one area (CLEAR ALL closes areas 0 to 9); 0 or an
  // error number.
  int (*closeTable)(int area) = nullptr;
};

// Named apart from the engine's table of work-area slots.
extern WorkAreaSeam gWorkAreaSeam;

inline int findWorkAreaByAlias(const char* alias) {
  return gWorkAreaSeam.findAreaByAlias ? gWorkAreaSeam.findAreaByAlias(alias) : -1;
}
inline int storeIndexExpression(int area, const int16_t* block) {
  return gWorkAreaSeam.storeIndexExpression
             ? gWorkAreaSeam.storeIndexExpression(area, block)
             : 11;
}
inline VariableRecord* findFieldInArea(int area, const char* name) {
  return gWorkAreaSeam.findField ? gWorkAreaSeam.findField(area, name) : nullptr;
}

}  // namespace quorix
