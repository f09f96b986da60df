// The binary buffer functions GETINT, GETNUM, GETLONG, PUTINT, PUTNUM and
// PUTLONG: 16-bit, 64-bit floating and 32-bit values kept in the bytes of
// a Character variable, at an offset counted from 0. The bytes are little
// endian whatever the host's order, so buffers written to files keep their
// meaning on every machine. The value must lie inside the variable: a
// negative offset, or one whose value passes the width, is error 130.
#include <cstdint>
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "library/builtin_functions.h"
#include "library/variable_argument.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// The `size` bytes at `offset` of the Character memory variable named by
// the argument below the offset (error 111 for any other variable).
uint8_t* bufferBytes(Runtime& rt, int64_t offset, int size) {
  VariableRecord* v = popVariableArgument(rt, kErrStringOrNameExpected);
  if (v->type != kTypeCharacter || v->area != kMemoryVarArea) raiseError(kErrStringOrNameExpected);
  if (offset < 0 || offset + size > v->width || !v->data) raiseError(kErrArrayTooLargeOrOffset);
  return static_cast<uint8_t*>(v->data) + offset;
}

uint64_t readLittleEndian(const uint8_t* bytes, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

void writeLittleEndian(uint8_t* bytes, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

int64_t popOffset(Runtime& rt) { return popInteger32(rt); }

void fnGetInt(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const uint8_t* at = bufferBytes(rt, offset, 2);
  pushInteger(rt.stack, static_cast<int16_t>(readLittleEndian(at, 2)));
}

void fnGetLong(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const uint8_t* at = bufferBytes(rt, offset, 4);
  pushDate(rt.stack, static_cast<int32_t>(readLittleEndian(at, 4)));
}

void fnGetNum(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const uint64_t bits = readLittleEndian(bufferBytes(rt, offset, 8), 8);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  pushNumeric(rt.stack, value);
}

void fnPutInt(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const int16_t value = static_cast<int16_t>(popCountArgument(rt));
  writeLittleEndian(bufferBytes(rt, offset, 2), static_cast<uint16_t>(value), 2);
  pushLogical(rt.stack, true);
}

// The 32-bit value comes as GETLONG gives it (a Date) or as a number.
void fnPutLong(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const int32_t value =
      peekEntry(rt.stack).type == kTypeDate ? popDateArgument(rt) : popInteger32(rt);
  writeLittleEndian(bufferBytes(rt, offset, 4), static_cast<uint32_t>(value), 4);
  pushLogical(rt.stack, true);
}

void fnPutNum(Runtime& rt, int) {
  const int64_t offset = popOffset(rt);
  const double value = popNumberArgument(rt);
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  writeLittleEndian(bufferBytes(rt, offset, 8), bits, 8);
  pushLogical(rt.stack, true);
}

}  // namespace

void registerBufferFunctions() {
  setBuiltinByName("GETINT", fnGetInt);
  setBuiltinByName("GETNUM", fnGetNum);
  setBuiltinByName("GETLONG", fnGetLong);
  setBuiltinByName("PUTINT", fnPutInt);
  setBuiltinByName("PUTNUM", fnPutNum);
  setBuiltinByName("PUTLONG", fnPutLong);
}

}  // namespace quorix
