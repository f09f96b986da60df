// Items that push constants and operands, and the option-word items.
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/temporaries.h"

namespace quorix {

namespace {

// A constant-pool offset with `size` bytes behind it, else error 44.
const char* poolAt(const Runtime& rt, int16_t offset, size_t size) {
  // The offset is read as unsigned, so pool bytes past 32767 can be reached: the word -1 means
  // offset 65535.
  const size_t at = static_cast<uint16_t>(offset);
  if (!rt.program || at + size > rt.program->pool.size()) raiseError(kErrMalformedCodeOrMissing);
  return rt.program->pool.data() + at;
}

// A pool string must end inside the pool.
const char* poolString(const Runtime& rt, int16_t offset) {
  const char* p = poolAt(rt, offset, 1);
  const size_t room = rt.program->pool.size() - static_cast<uint16_t>(offset);
  if (!std::memchr(p, 0, room)) raiseError(kErrMalformedCodeOrMissing);
  return p;
}

const int16_t* slotRef(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  // The operand word goes on the stack as a bare number; nothing is looked up here.
  pushEntry(rt.stack, kTypeSlotRef).integer = pos[0];
  return pos + 1;
}

const int16_t* placeholder(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  pushEntry(rt.stack, kTypePlaceholder).integer = pos[0];
  return pos + 1;
}

const int16_t* integerConstant(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  pushInteger(rt.stack, pos[0]);
  return pos + 1;
}

const int16_t* logicalConstant(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  pushLogical(rt.stack, pos[0] != 0);
  return pos + 1;
}

const int16_t* dateConstant(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 2);
  // Both words pass through uint16_t first: a negative low word would otherwise be sign-extended
  // and spill ones over the high word. Words 1 and 2 give 2 * 65536 + 1 = 131073.
  const uint32_t low = static_cast<uint16_t>(pos[0]);
  const uint32_t high = static_cast<uint16_t>(pos[1]);
  pushDate(rt.stack, static_cast<int32_t>(high << 16 | low));
  return pos + 2;
}

const int16_t* poolNumber(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  double v;
  // Copied as bytes, because a pool offset may be odd and a double has to be aligned to be read in
  // place.
  std::memcpy(&v, poolAt(rt, pos[0], sizeof v), sizeof v);
  pushNumeric(rt.stack, v);
  return pos + 1;
}

const int16_t* inlineNumber(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 4);
  double v;
  // The four operand words are the eight bytes of the double; pos is aligned for 16-bit words
  // only.
  std::memcpy(&v, pos, sizeof v);
  pushNumeric(rt.stack, v);
  return pos + 4;
}

const int16_t* poolText(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  pushString(rt.stack, poolString(rt, pos[0]));
  return pos + 1;
}

// A picture starts with its size in bytes, which the stores copy: all of
// it must lie inside the pool.
const int16_t* poolPicture(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  uint16_t size;
  // The size word is checked and read first, then the whole picture is checked. A size of 0 or 1
  // is raised to 2 there, so the size word stays covered. The entry points into the pool and lasts
  // only as long as the image.
  std::memcpy(&size, poolAt(rt, pos[0], sizeof size), sizeof size);
  pushEntry(rt.stack, kTypePicture).picture =
      reinterpret_cast<const uint8_t*>(poolAt(rt, pos[0], size < sizeof size ? sizeof size : size));
  return pos + 1;
}

const int16_t* block(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  const int n = pos[0];
  if (n < 1) raiseError(kErrMalformedCodeOrMissing);
  requireWords(rt, pos + 1, n);
  // The count covers the words behind it, the end word included: with n = 3 the end word is pos[3]
  // and the next item starts at pos + 4.
  if (pos[n] != kEndWord) raiseError(kErrMalformedCodeOrMissing);
  // The entry starts at the block's item code, one word before the count. The block is stepped
  // over here, not evaluated.
  pushEntry(rt.stack, kTypeExpression).block = pos - 1;
  return pos + 1 + n;
}

const int16_t* inlineText(Runtime& rt, const int16_t* pos, uint16_t type) {
  const int words = inlineStringWords(rt, pos);
  pushEntry(rt.stack, type).text = copyToTemporary(rt, reinterpret_cast<const char*>(pos));
  return pos + words;
}

const int16_t* text(Runtime& rt, const int16_t* pos) { return inlineText(rt, pos, kTypeCharacter); }
const int16_t* name(Runtime& rt, const int16_t* pos) { return inlineText(rt, pos, kTypeVarName); }

const int16_t* option1(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  rt.regs.option1 = pos[0];
  return pos + 1;
}

const int16_t* option2(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  rt.regs.option2 = pos[0];
  return pos + 1;
}

}  // namespace

// A handler returns the position behind its own operands; a wrong step would make operand words
// run as item codes.
void registerConstantItems() {
  setItemHandler(kOpSlotRef, slotRef);
  setItemHandler(kOpPlaceholder, placeholder);
  setItemHandler(kOpInt, integerConstant);
  setItemHandler(kOpLogic, logicalConstant);
  setItemHandler(kOpDate, dateConstant);
  setItemHandler(kOpNum, poolNumber);
  setItemHandler(kOpStr, poolText);
  setItemHandler(kOpBlock, block);
  setItemHandler(kOpText, text);
  setItemHandler(kOpName, name);
  setItemHandler(kOpPict, poolPicture);
  setItemHandler(kOpNumInline, inlineNumber);
  setItemHandler(kOpOption1, option1);
  setItemHandler(kOpOption2, option2);
}

}  // namespace quorix
