// The routine each call site found last, so that a call in a loop does not
// normalise its name and search the procedure records every time.
#pragma once
#include <cstdint>

namespace quorix {

// The entry point of the routine `name` of `kind` that the call site `site`
// found before in this image; 0 when not known. A hit only ever repeats
// what the full look-up would answer: `name` must equal the record's name.
int cachedRoutineEntry(const int16_t* site, const char* name, int kind);

// The full look-up at `site` found procedure record `index` for `kind`.
void rememberRoutine(const int16_t* site, int index, int kind);

}  // namespace quorix
