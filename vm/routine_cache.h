// The routine each call site found last, so that a call in a loop does not
// normalise its name and search the procedure records every time.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

struct CachedRoutine {
  uint32_t generation = 0;
  int16_t kind = 0;
  int16_t index = -1;  // procedure record; -1 for none
  // The name text in the image's constant pool that last matched the
  // record: the same text again needs no compare. Null for none.
  mutable const char* poolText = nullptr;
};

// Direct-mapped by site: a collision only costs the full look-up.
constexpr int kRoutineCacheSlots = 64;

struct RoutineCache {
  CachedRoutine slots[kRoutineCacheSlots];
};

// The entry point of the routine `name` of `kind` that the call site `site`
// found before in this image; 0 when not known. A hit only ever repeats
// what the full look-up would answer: `name` must equal the record's name.
int cachedRoutineEntry(const Runtime& rt, const int16_t* site, const char* name, int kind);

// The full look-up at `site` found procedure record `index` for `kind`.
void rememberRoutine(Runtime& rt, const int16_t* site, int index, int kind);

}  // namespace quorix
