#include "vm/temporaries.h"

#include <cstdint>
#include <cstring>

#include "vm/operands.h"
#include "vm/evaluation_stack.h"

namespace quorix {

namespace {

char gRing[kTemporaryCount][kTemporarySize];
int gCursor = 0;

// The buffers of the strings popped lately (-1 for strings elsewhere);
// functions pop at most a handful before they take their result buffer.
// Each buffer counts how many of them name it, so that a take asks one
// number instead of searching them.
constexpr int kRecentPops = 16;  // a power of two: the index wraps by a mask
int gRecent[kRecentPops] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int gRecentNext = 0;
uint8_t gRecentUses[kTemporaryCount];

// One unsigned comparison: null and pointers outside the ring land beyond
// its end.
int bufferOf(const char* p) {
  const uintptr_t offset =
      reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(&gRing[0][0]);
  if (offset >= sizeof gRing) return -1;
  return static_cast<int>(offset / kTemporarySize);
}

bool holdsText(uint16_t type) {
  return type == kTypeCharacter || type == kTypeMemo || type == kTypeVarName;
}

bool inUse(int buffer) {
  for (const StackEntry* e = gStack.entries; e < gStack.top; ++e)
    if (holdsText(e->type) && bufferOf(e->text) == buffer) return true;
  if (bufferOf(gOperands.leftString) == buffer) return true;
  if (bufferOf(gOperands.rightString) == buffer) return true;
  return gRecentUses[buffer] != 0;
}

}  // namespace

char* takeTemporary() {
  // The stack, the registers and the recent pops name fewer buffers than
  // the ring holds, so this loop always ends.
  for (;;) {
    gCursor = (gCursor + 1) % kTemporaryCount;
    if (!inUse(gCursor)) break;
  }
  char* buffer = gRing[gCursor];
  buffer[0] = 0;
  return buffer;
}

bool isTemporary(const char* p) { return bufferOf(p) >= 0; }

void notePoppedString(const char* p) {
  const int old = gRecent[gRecentNext];
  if (old >= 0) --gRecentUses[old];
  const int buffer = bufferOf(p);
  if (buffer >= 0) ++gRecentUses[buffer];
  gRecent[gRecentNext] = buffer;
  gRecentNext = (gRecentNext + 1) & (kRecentPops - 1);
}

char* copyToTemporary(const char* text) {
  char* t = takeTemporary();
  size_t n = strnlen(text, kTemporaryLength);
  std::memcpy(t, text, n);
  t[n] = 0;
  return t;
}

}  // namespace quorix
