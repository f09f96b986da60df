// The typed stores into memory variables and array elements, and STORE's
// rule for table fields.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/store_fast_path.h"
#include "vm/variable_error.h"
#include "vm/variables.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"
#include "vm/work_area_seam.h"

namespace quorix {
namespace {

constexpr int kPlaceStore = 15;
constexpr uint32_t kPictureMax = 65520;

// A variable changing its type first gives back what it owned.
void retype(VariableTable& t, VariableRecord* v, uint8_t type, int width, int decimals) {
  if (v->type != type) freeVariableData(t, v);
  v->type = type;
  v->width = static_cast<uint16_t>(width);
  v->decimals = static_cast<uint8_t>(decimals);
}

// A pool buffer of at least `need` bytes (and a terminator) for a Character
// or Expression variable; the variable's own buffer when it is big enough.
char* bufferFor(VariableTable& t, VariableRecord* v, uint8_t type, size_t need) {
  size_t capacity = (v->type == kTypeCharacter || v->type == kTypeExpression) && v->data
                        ? poolCapacity(t, v->data)
                        : 0;
  if (v->type == type && capacity >= need + 1) return static_cast<char*>(v->data);
  size_t keep = capacity ? capacity - 1 : 0;
  // Pool buffers belong to table records and array elements; a buffer no
  // record owns would be dropped by the next compaction.
  if (poolOwnerRef(t, v) == 0)
    raiseErrorWithVariable(nullptr, v, kPlaceStore, kErrNotCreatedOrIndexFailure);
  freeVariableData(t, v);
  if (need > 0xFFF0) raiseError(kErrPoolOrConstantsFull);
  char* data = poolAllocate(t, v, std::max(keep, need));
  v->type = type;
  v->data = data;
  return data;
}

bool fieldTakes(int fieldType, int valueType) {
  switch (fieldType) {
    case kTypeCharacter:
    case kTypeMemo: return valueType == kTypeCharacter || valueType == kTypeMemo;
    case kTypeNumeric: return valueType == kTypeNumeric || valueType == kTypeInteger;
    default: return fieldType == valueType;
  }
}

}  // namespace

void storeInteger(Runtime& rt, VariableRecord* var, int16_t value) {
  retype(rt.variables, var, kTypeInteger, kNumericWidth, 0);
  var->value = {};
  var->value.integer = value;
}

void storeLogical(Runtime& rt, VariableRecord* var, bool value) {
  retype(rt.variables, var, kTypeLogical, 1, 0);
  var->value = {};
  var->value.integer = value ? 1 : 0;
}

void storeDate(Runtime& rt, VariableRecord* var, int32_t day) {
  retype(rt.variables, var, kTypeDate, 8, 0);
  var->value = {};
  var->value.date = day;
}

void storeNumeric(Runtime& rt, VariableRecord* var, double value, int decimals) {
  retype(rt.variables, var, kTypeNumeric, kNumericWidth, std::clamp(decimals, 0, kDecimalsMax));
  var->value.numeric = value;
}

void storeCharacter(Runtime& rt, VariableRecord* var, const char* text, size_t length) {
  VariableTable& t = rt.variables;
  if (var->type == kTypeCharacter && poolCapacity(t.pool, var->data) > length) {
    hot::storeTextInPlace(var, text, length);
    return;
  }
  // A new buffer may compact the pool, which would move a text that lives
  // in it: such a text is held in the pool's spare room meanwhile.
  if (poolContains(t, text)) {
    t.pool.spare.assign(text, length);
    text = t.pool.spare.data();
  }
  char* data = bufferFor(t, var, kTypeCharacter, length);
  std::memcpy(data, text, length);
  data[length] = 0;
  var->width = static_cast<uint16_t>(length);
  var->decimals = 0;
  var->value = {};
}

void storeExpression(Runtime& rt, VariableRecord* var, const int16_t* block) {
  size_t bytes = (static_cast<size_t>(static_cast<uint16_t>(block[1])) + 2) * sizeof(int16_t);
  std::string copy;
  if (poolContains(rt.variables, block)) {
    copy.assign(reinterpret_cast<const char*>(block), bytes);
    block = reinterpret_cast<const int16_t*>(copy.data());
  }
  char* data = bufferFor(rt.variables, var, kTypeExpression, bytes);
  std::memcpy(data, block, bytes);
  var->width = static_cast<uint16_t>(bytes);
  var->decimals = 0;
  var->value = {};
}

void storePicture(Runtime& rt, VariableRecord* var, const uint8_t* data, uint32_t size) {
  // An element's picture member holds its array: no room for picture data.
  if (var->balance == static_cast<int8_t>(kArrayElementMark) && tableIndex(rt.variables, var) < 0)
    raiseErrorWithVariable(nullptr, var, kPlaceStore, kErrTypeNotAcceptedOrNoTarget);
  uint8_t* copy = nullptr;
  if (data && size) {
    if (size > kPictureMax) raiseError(kErrTypeNotAcceptedOrNoTarget);
    copy = new (std::nothrow) uint8_t[size];
    if (!copy) raiseError(kErrOutOfMemoryOrTableFull);
    std::memcpy(copy, data, size);
  }
  freeVariableData(rt.variables, var);
  var->type = kTypePicture;
  var->width = 0;
  var->decimals = 0;
  var->picture = copy;
  var->value = {};
  var->value.pictureSize = copy ? size : 0;
}

const char* variableText(const VariableRecord* var) {
  return var->type == kTypeCharacter && var->data ? static_cast<const char*>(var->data) : "";
}

void assignValue(Runtime& rt, VariableRecord* var, const StackEntry& value, int decimals) {
  if (var->area != kMemoryVarArea) {
    // A table field keeps its type; the engine converts the value to text.
    if (!fieldTakes(var->type, value.type))
      raiseErrorWithVariable(nullptr, var, kPlaceStore, kErrStoreMismatchOrNoReference);
    if (int error = rt.workAreas.storeField(rt, var, value)) raiseError(error);
    return;
  }
  switch (value.type) {
    case kTypeInteger: storeInteger(rt, var, value.integer); return;
    case kTypeLogical: storeLogical(rt, var, value.integer != 0); return;
    case kTypeDate: storeDate(rt, var, value.date); return;
    case kTypeNumeric: storeNumeric(rt, var, value.numeric, decimals); return;
    case kTypeCharacter:
    case kTypeMemo: {
      const char* text = value.text ? value.text : "";
      storeCharacter(rt, var, text, std::strlen(text));
      return;
    }
    case kTypeExpression: storeExpression(rt, var, value.block); return;
    case kTypePicture: {
      uint16_t size = 0;
      if (value.picture) std::memcpy(&size, value.picture, sizeof size);
      storePicture(rt, var, value.picture, size);
      return;
    }
    default: raiseErrorWithVariable(nullptr, var, kPlaceStore, kErrTypeNotAcceptedOrNoTarget);
  }
}

}  // namespace quorix
