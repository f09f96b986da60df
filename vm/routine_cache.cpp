#include "vm/routine_cache.h"

#include <cstring>

#include "vm/program_image.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

template <typename Cache>
auto& slotFor(Cache& cache, const int16_t* site) {
  return cache.slots[(reinterpret_cast<uintptr_t>(site) / sizeof(int16_t)) % kRoutineCacheSlots];
}

}  // namespace

int cachedRoutineEntry(const Runtime& rt, const int16_t* site, const char* name, int kind) {
  const CachedRoutine& c = slotFor(rt.routines, site);
  const ProgramImage* program = rt.program.get();
  if (c.index < 0 || c.generation != rt.programGeneration || c.kind != kind || !program ||
      static_cast<size_t>(c.index) >= program->procedures.size())
    return 0;
  // The record's name is upper case and trimmed, as the look-up made it; a
  // name equal to it would be normalised to itself and find the same record.
  const ProcedureRecord& p = program->procedures[static_cast<size_t>(c.index)];
  if (p.entry == 0 || p.kind != kind) return 0;
  // The pool does not change while the image is installed, so a name at
  // the place that matched before matches again.
  if (name == c.poolText) return p.entry;
  if (std::strcmp(p.name, name) != 0) return 0;
  const char* pool = program->pool.data();
  if (name >= pool && name < pool + program->pool.size()) c.poolText = name;
  return p.entry;
}

void rememberRoutine(Runtime& rt, const int16_t* site, int index, int kind) {
  if (index < 0 || index > INT16_MAX) return;
  CachedRoutine& c = slotFor(rt.routines, site);
  c.generation = rt.programGeneration;
  c.kind = static_cast<int16_t>(kind);
  c.index = static_cast<int16_t>(index);
  c.poolText = nullptr;
}

}  // namespace quorix
