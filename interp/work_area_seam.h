// What the interpreter asks of the database engine. The engine installs its
// answers at start-up; until it does, no table is open anywhere.
#pragma once
#include <cstdint>

namespace quorix {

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
  // The field lookup used when binding slots of unknown area.
  struct VariableRecord* (*findField)(int area, const char* name) = nullptr;
};

extern WorkAreaSeam gWorkAreas;

inline int findWorkAreaByAlias(const char* alias) {
  return gWorkAreas.findAreaByAlias ? gWorkAreas.findAreaByAlias(alias) : -1;
}
inline int storeIndexExpression(int area, const int16_t* block) {
  return gWorkAreas.storeIndexExpression
             ? gWorkAreas.storeIndexExpression(area, block)
             : 11;
}

}  // namespace quorix
