// Bit functions on 16-bit integers; bit numbers count from 1, the lowest.
#include <cstdint>

#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

constexpr int kBitCount = 16;

// Keeps the low 16 bits of the argument, so -1 becomes 0xFFFF with every bit set.
uint16_t popBits(Runtime& rt) { return static_cast<uint16_t>(popCountArgument(rt)); }

// Bit 16 becomes the sign of the result: 0x8000 is pushed as -32768.
void pushBits(Runtime& rt, unsigned bits) {
  pushInteger(rt.stack, static_cast<int16_t>(static_cast<uint16_t>(bits)));
}

void fnBitAnd(Runtime& rt, int) {
  const uint16_t b = popBits(rt);
  pushBits(rt, popBits(rt) & b);
}

void fnBitOr(Runtime& rt, int) {
  const uint16_t b = popBits(rt);
  pushBits(rt, popBits(rt) | b);
}

// The complement also sets the bits above the sixteenth, which pushBits() cuts off: 0 gives
// 0xFFFF, pushed as -1.
void fnBitNot(Runtime& rt, int) { pushBits(rt, ~static_cast<unsigned>(popBits(rt))); }

void fnTestAnd(Runtime& rt, int) {
  const uint16_t b = popBits(rt);
  pushLogical(rt.stack, (popBits(rt) & b) != 0);
}

void fnTestOr(Runtime& rt, int) {
  const uint16_t b = popBits(rt);
  pushLogical(rt.stack, (popBits(rt) | b) != 0);
}

// The mask of bit n; a number below 1 means bit 1, above 16 no bit.
unsigned bitMask(int n) {
  if (n < 1) n = 1;
  // Bit 16 gives 0x8000. The zero mask for 17 and above makes setting and resetting leave the
  // value as it is.
  return n > kBitCount ? 0u : 1u << (n - 1);
}

// The bit number is the last argument and lies on top, so it must be popped before the value.
void fnSetBit(Runtime& rt, int) {
  const unsigned mask = bitMask(popCountArgument(rt));
  pushBits(rt, popBits(rt) | mask);
}

void fnBitReset(Runtime& rt, int) {
  const unsigned mask = bitMask(popCountArgument(rt));
  // Resetting bit 2 of 7 uses mask 2 and leaves 5.
  pushBits(rt, popBits(rt) & ~mask);
}

}  // namespace

void registerBitFunctions() {
  setBuiltinByName("BITAND", fnBitAnd);
  setBuiltinByName("BITOR", fnBitOr);
  setBuiltinByName("BITNOT", fnBitNot);
  setBuiltinByName("TESTAND", fnTestAnd);
  setBuiltinByName("TESTOR", fnTestOr);
  setBuiltinByName("SETBIT", fnSetBit);
  setBuiltinByName("BITRESET", fnBitReset);
}

}  // namespace quorix
