// The temporary string buffers that string results live in.
//
// Buffers are taken in order from the start of the area, and each
// statement of a run starts again where its run began: a statement's
// results are dead once it has run (the stack is back where the run found
// it), while everything taken before the run began (an outer statement's
// operands, the arguments a built-in popped before it ran code) lies below
// the run's first buffer and is never handed out again while the run goes
// on. A nested run starts at the next free buffer and leaves the cursor
// past what it took, so its result survives its return.
//
// When the area fills, takes fall back to searching the area round for a
// buffer that no value on the evaluation stack, no operand register and
// none of the most recently popped strings points into; the search goes on
// until a statement of a run that began before the area filled starts.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

constexpr int kTemporarySize = 256;  // 255 characters and the terminator
constexpr int kTemporaryLength = kTemporarySize - 1;
constexpr int kTemporaryCount = 1024;
// Popped strings kept safe; a power of two, so that the index wraps by a mask.
constexpr int kRecentPops = 16;

struct StackEntry;

struct TemporaryRing {
  // Aligned as a global array would be, so that the string routines see
  // the buffers as they always have.
  alignas(64) char buffers[kTemporaryCount][kTemporarySize];
  // The next buffer to take while taking in order.
  int next = 0;
  // Where each statement of the current run starts taking, the stack top
  // the run began with, and whether the area was already being searched
  // then (the outer runs' buffers may lie anywhere, so its statements may
  // not start again).
  int floor = 0;
  const StackEntry* stackBase = nullptr;
  bool searchedAtRunStart = false;
  // Set when the area filled: takes search it until a restart.
  bool searching = false;
  // The last buffer the search handed out.
  int cursor = 0;
  // The buffers of the strings popped lately (-1 for strings elsewhere);
  // functions pop at most a handful before they take their result buffer.
  // Each buffer counts how many of them name it, so that a take asks one
  // number instead of searching them.
  int recent[kRecentPops] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int recentNext = 0;
  uint8_t recentUses[kTemporaryCount] = {};
};

// Next free buffer, its first byte cleared (vm/temporary_runs.h has the
// inline form for the string functions).
char* takeTemporary(Runtime& rt);
// The search of the whole area, once it has filled.
char* searchTemporary(Runtime& rt);

// True when `p` points into a buffer of the ring.
bool isTemporary(const Runtime& rt, const char* p);

// The buffer `p` points into, or -1 for a pointer elsewhere (one unsigned
// comparison: null and pointers outside the area land beyond its end).
inline int temporaryBufferOf(const TemporaryRing& ring, const char* p) {
  const uintptr_t offset =
      reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(&ring.buffers[0][0]);
  if (offset >= sizeof ring.buffers) return -1;
  return static_cast<int>(offset / kTemporarySize);
}

// Keeps a popped string safe from the next few takes: a function that pops
// several strings must be able to read all of them while it builds its
// result.
inline void notePoppedText(TemporaryRing& ring, const char* p) {
  const int old = ring.recent[ring.recentNext];
  if (old >= 0) --ring.recentUses[old];
  const int buffer = temporaryBufferOf(ring, p);
  if (buffer >= 0) ++ring.recentUses[buffer];
  ring.recent[ring.recentNext] = buffer;
  ring.recentNext = (ring.recentNext + 1) & (kRecentPops - 1);
}
void notePoppedString(Runtime& rt, const char* p);

// Copies `text` into a fresh temporary, cut to 255 characters.
char* copyToTemporary(Runtime& rt, const char* text);

}  // namespace quorix
