// Items 1 (OP_VARSLOT) and 2 (OP_VARNAME): the value of a variable.
#include <cstring>

#include "vm/evaluate_block.h"
#include "vm/expression_items.h"
#include "vm/temporaries.h"
#include "vm/variable_values.h"
#include "vm/width_counters.h"
#include "core/errors.h"
#include "vm/variable_error.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/variables.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"

namespace quorix {

ValueLoaders gValueLoaders;

namespace {

// Place numbers of the error routine's variable line.
constexpr int kPlaceSlot = 1;
constexpr int kPlaceName = 2;
constexpr int kPlaceUnusable = 3;
constexpr int kPlaceUnknownType = 4;
// A chain of Pointers longer than this is a cycle.
constexpr int kPointerHopsMax = 64;

const char* memoText(VariableRecord* var) {
  int error = kErrMalformedCodeOrMissing;
  if (gValueLoaders.memoText) {
    if (const char* text = gValueLoaders.memoText(var, &error)) return text;
    raiseError(error);
  }
  if (var->area == kMemoryVarArea && var->data) return static_cast<const char*>(var->data);
  raiseErrorWithText("Memo fields are not available in this runtime", kErrMalformedCodeOrMissing);
}

const uint8_t* pictureData(VariableRecord* var) {
  if (var->picture || var->area == kMemoryVarArea)
    return static_cast<const uint8_t*>(var->picture);
  int error = kErrMalformedCodeOrMissing;
  if (gValueLoaders.pictureData) {
    if (const uint8_t* data = gValueLoaders.pictureData(var, &error)) return data;
    raiseError(error);
  }
  raiseErrorWithText("Picture fields are not available in this runtime", kErrMalformedCodeOrMissing);
}

const int16_t* varSlot(const int16_t* pos) {
  requireWords(pos, 1);
  const int slot = pos[0];
  const SymbolRecord* symbol =
      gProgram && slot >= 0 && slot < gProgram->symbolCount ? &gProgram->symbols[slot]
                                                            : nullptr;
  // A bound slot is the common case inside a loop: no look-up.
  VariableRecord* var = symbol && symbol->binding ? symbol->binding : bindSlot(slot);
  if (!var) raiseErrorWithVariable(symbol, nullptr, kPlaceSlot, kErrVariableNotFound);
  pushVariableValue(var, symbol);
  return pos + 1;
}

const int16_t* varName(const int16_t* pos) {
  const int words = inlineStringWords(pos);
  VariableRecord* var = findVariableByName(reinterpret_cast<const char*>(pos));
  if (!var) raiseErrorWithVariable(nullptr, nullptr, kPlaceName, kErrVariableNotFound);
  pushVariableValue(var, nullptr);
  return pos + words;
}

}  // namespace

void pushVariableValue(VariableRecord* var, const SymbolRecord* symbol) {
  // Numbers and logicals in memory variables first: they are neither arrays
  // nor pointers and need no refresh from a record.
  if (var->area == kMemoryVarArea) {
    switch (var->type) {
      case kTypeInteger:
      case kTypeLogical:
        pushEntry(var->type).integer = var->value.integer;
        return;
      case kTypeNumeric:
        pushNumeric(var->value.numeric);
        noteNumericWidth(var->width, var->decimals);
        return;
      default:
        break;
    }
  }
  if (var->type == kTypeArray) {
    VariableRecord* element = selectArrayElement(var);
    if (!element) raiseErrorWithVariable(symbol, var, kPlaceUnusable, kErrTypeNotAcceptedOrNoTarget);
    var = element;
  }
  for (int hops = 0; var->type == kTypePointer && var->data; ++hops) {
    if (hops == kPointerHopsMax)
      raiseErrorWithVariable(symbol, var, kPlaceUnusable, kErrTypeNotAcceptedOrNoTarget);
    var = static_cast<VariableRecord*>(var->data);
  }
  if (var->area != kMemoryVarArea && var->type != kTypeCharacter) refreshFieldValue(var);
  switch (var->type) {
    case kTypeInteger:
    case kTypeLogical:
      pushEntry(var->type).integer = var->value.integer;
      return;
    case kTypeDate:
      pushDate(var->value.date);
      return;
    case kTypeNumeric:
      pushNumeric(var->value.numeric);
      noteNumericWidth(var->width, var->decimals);
      return;
    case kTypeCharacter: {
      char* t = takeTemporary();
      const char* text = static_cast<const char*>(var->data);
      size_t limit = var->width < kTemporaryLength ? var->width : kTemporaryLength;
      size_t n = text ? strnlen(text, limit) : 0;
      if (n) std::memcpy(t, text, n);
      t[n] = 0;
      pushString(t);
      return;
    }
    case kTypeExpression:
      EvaluateBlock(static_cast<const int16_t*>(var->data));
      return;
    case kTypeMemo:
      pushEntry(kTypeMemo).text = memoText(var);
      return;
    case kTypePicture:
      pushEntry(kTypePicture).picture = pictureData(var);
      return;
    default:
      break;
  }
  const bool known = (var->type >= kTypeInteger && var->type <= kTypePicture) ||
                     var->type == kTypeNotInit;
  raiseErrorWithVariable(symbol, var, known ? kPlaceUnusable : kPlaceUnknownType,
                         kErrTypeNotAcceptedOrNoTarget);
}

void registerVariableItems() {
  setItemHandler(kOpVarSlot, varSlot);
  setItemHandler(kOpVarName, varName);
}

}  // namespace quorix
