// The ring of temporary string buffers that string results live in.
//
// A result stays valid for as long as anything can still read it: a buffer
// is never handed out again while a value on the evaluation stack, an
// operand register or one of the most recently popped strings points into
// it. The ring is large enough that a free buffer always exists, so string
// values survive function calls and long argument lists.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

constexpr int kTemporarySize = 256;  // 255 characters and the terminator
constexpr int kTemporaryLength = kTemporarySize - 1;
constexpr int kTemporaryCount = 1024;
// Popped strings kept safe; a power of two, so that the index wraps by a mask.
constexpr int kRecentPops = 16;

struct TemporaryRing {
  // Aligned as a global array would be, so that the string routines see
  // the buffers as they always have.
  alignas(64) char buffers[kTemporaryCount][kTemporarySize];
  int cursor = 0;
  // The buffers of the strings popped lately (-1 for strings elsewhere);
  // functions pop at most a handful before they take their result buffer.
  // Each buffer counts how many of them name it, so that a take asks one
  // number instead of searching them.
  int recent[kRecentPops] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int recentNext = 0;
  uint8_t recentUses[kTemporaryCount] = {};
};

// Next free buffer of the ring, its first byte cleared.
char* takeTemporary(Runtime& rt);

// True when `p` points into a buffer of the ring.
bool isTemporary(const Runtime& rt, const char* p);

// Keeps a popped string safe from the next few takes: a function that pops
// several strings must be able to read all of them while it builds its
// result.
void notePoppedString(Runtime& rt, const char* p);

// Copies `text` into a fresh temporary, cut to 255 characters.
char* copyToTemporary(Runtime& rt, const char* text);

}  // namespace quorix
