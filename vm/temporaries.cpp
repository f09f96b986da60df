/*
 * Hands out string buffers by searching the ring once taking in order has filled it, and copies
 * text into them. The inline take comes first and falls back to the search. Searching moves
 * `cursor` and leaves `next` alone.
 */
#include "vm/temporaries.h"

#include <cstdint>
#include <cstring>

#include "vm/runtime.h"
#include "vm/temporary_runs.h"

namespace quorix {

namespace {

bool holdsText(uint16_t type) {
  return type == kTypeCharacter || type == kTypeMemo || type == kTypeVarName;
}

bool inUse(const Runtime& rt, int buffer) {
  const TemporaryRing& ring = rt.temporaries;
  for (const StackEntry* e = rt.stack.entries; e < rt.stack.top; ++e)
    if (holdsText(e->type) && temporaryBufferOf(ring, e->text) == buffer) return true;
  if (temporaryBufferOf(ring, rt.operands.leftString) == buffer) return true;
  if (temporaryBufferOf(ring, rt.operands.rightString) == buffer) return true;
  return ring.recentUses[buffer] != 0;
}

}  // namespace

[[gnu::noinline]] char* searchTemporary(Runtime& rt) {
  TemporaryRing& ring = rt.temporaries;
  // Later takes come straight here until a statement restart or a reset clears this.
  ring.searching = true;
  // The stack, the registers and the recent pops name fewer buffers than
  // the ring holds, so this loop always ends.
  for (;;) {
    // Stepping before testing leaves the buffer handed out last until all others were tried; 1023
    // wraps to 0.
    ring.cursor = (ring.cursor + 1) % kTemporaryCount;
    if (!inUse(rt, ring.cursor)) break;
  }
  char* buffer = ring.buffers[ring.cursor];
  buffer[0] = 0;
  return buffer;
}

char* takeTemporary(Runtime& rt) { return takeNextTemporary(rt); }

bool isTemporary(const Runtime& rt, const char* p) {
  return temporaryBufferOf(rt.temporaries, p) >= 0;
}

void notePoppedString(Runtime& rt, const char* p) { notePoppedText(rt.temporaries, p); }

char* copyToTemporary(Runtime& rt, const char* text) {
  // `text` must not lie in a free buffer: the take may clear its first byte before the copy.
  char* t = takeTemporary(rt);
  size_t n = strnlen(text, kTemporaryLength);
  std::memcpy(t, text, n);
  t[n] = 0;
  return t;
}

}  // namespace quorix
