// The ring of temporary string buffers that string results live in.
//
// A result stays valid for as long as anything can still read it: a buffer
// is never handed out again while a value on the evaluation stack, an
// operand register or one of the most recently popped strings points into
// it. The ring is large enough that a free buffer always exists, so string
// values survive function calls and long argument lists.
#pragma once

namespace quorix {

constexpr int kTemporarySize = 256;  // 255 characters and the terminator
constexpr int kTemporaryLength = kTemporarySize - 1;
constexpr int kTemporaryCount = 1024;

// Next free buffer of the ring, its first byte cleared. Declared in
// operands.h as well, where the operators find it.
char* takeTemporary();

// True when `p` points into a buffer of the ring.
bool isTemporary(const char* p);

// Keeps a popped string safe from the next few takes: a function that pops
// several strings must be able to read all of them while it builds its
// result.
void notePoppedString(const char* p);

// Copies `text` into a fresh temporary, cut to 255 characters.
char* copyToTemporary(const char* text);

}  // namespace quorix
