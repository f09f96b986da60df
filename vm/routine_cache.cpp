#include "vm/routine_cache.h"

#include <cstring>

#include "vm/program_image.h"

namespace quorix {
namespace {

struct CachedRoutine {
  uint32_t generation = 0;
  int16_t kind = 0;
  int16_t index = -1;  // procedure record; -1 for none
};

// Direct-mapped by site: a collision only costs the full look-up.
constexpr int kCacheSlots = 64;
CachedRoutine gCache[kCacheSlots];

CachedRoutine& slotFor(const int16_t* site) {
  return gCache[(reinterpret_cast<uintptr_t>(site) / sizeof(int16_t)) % kCacheSlots];
}

}  // namespace

int cachedRoutineEntry(const int16_t* site, const char* name, int kind) {
  const CachedRoutine& c = slotFor(site);
  const ProgramImage* program = gProgram.get();
  if (c.index < 0 || c.generation != gProgramGeneration || c.kind != kind || !program ||
      static_cast<size_t>(c.index) >= program->procedures.size())
    return 0;
  // The record's name is upper case and trimmed, as the look-up made it; a
  // name equal to it would be normalised to itself and find the same record.
  const ProcedureRecord& p = program->procedures[static_cast<size_t>(c.index)];
  if (p.entry == 0 || p.kind != kind || std::strcmp(p.name, name) != 0) return 0;
  return p.entry;
}

void rememberRoutine(const int16_t* site, int index, int kind) {
  if (index < 0 || index > INT16_MAX) return;
  CachedRoutine& c = slotFor(site);
  c.generation = gProgramGeneration;
  c.kind = static_cast<int16_t>(kind);
  c.index = static_cast<int16_t>(index);
}

}  // namespace quorix
