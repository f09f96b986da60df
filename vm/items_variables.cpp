// Items 1 (OP_VARSLOT) and 2 (OP_VARNAME): the value of a variable; items
// 18 and 19, the check that a name holds an array.
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/function_table.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
#include "vm/temporary_runs.h"
#include "vm/variable_error.h"
#include "vm/variable_values.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"
#include "vm/width_counters.h"

namespace quorix {

namespace {

// Place numbers of the error routine's variable line.
constexpr int kPlaceSlot = 1;
constexpr int kPlaceName = 2;
constexpr int kPlaceUnusable = 3;
constexpr int kPlaceUnknownType = 4;
constexpr int kPlaceElement = 22;
// A chain of Pointers longer than this is a cycle.
constexpr int kPointerHopsMax = 64;

const char* memoText(Runtime& rt, VariableRecord* var) {
  int error = kErrMalformedCodeOrMissing;
  if (const char* text = rt.valueLoaders.memoText(rt, var, &error)) return text;
  raiseError(error);
}

const uint8_t* pictureData(Runtime& rt, VariableRecord* var) {
  if (var->picture || var->area == kMemoryVarArea) return static_cast<const uint8_t*>(var->picture);
  int error = kErrMalformedCodeOrMissing;
  const uint8_t* data = rt.valueLoaders.pictureData(rt, var, &error);
  if (data || error == 0) return data;
  raiseError(error);
}

const SymbolRecord* slotSymbol(const Runtime& rt, int slot) {
  const ProgramImage* program = rt.program.get();
  return program && slot >= 0 && slot < program->symbolCount ? &program->symbols[slot] : nullptr;
}

// A by-reference parameter reaches the caller's variable, an array too.
VariableRecord* followPointers(VariableRecord* var, const SymbolRecord* symbol) {
  for (int hops = 0; var->type == kTypePointer && var->data; ++hops) {
    if (hops == kPointerHopsMax)
      raiseErrorWithVariable(symbol, var, kPlaceUnusable, kErrTypeNotAcceptedOrNoTarget);
    var = static_cast<VariableRecord*>(var->data);
  }
  return var;
}

// Whether the item at `next` takes the value pushed just before it and is
// done with its text before anything else runs: the text operators, and
// the functions that only read their texts. Nothing can store into the
// variable between the push and that read.
bool readAtOnce(const Runtime& rt, const int16_t* next) {
  const int16_t* end = rt.dispatch.statementEnd;
  if (next >= end) return false;
  switch (*next) {
    case kOpPlus:
    case kOpMinus:
    case kOpConcat:
    case kOpConcatTrim:
    case kOpContains: return true;
    case kOpCall: return end - next >= 2 && readsTextOnly(next[1]);
    default: return false;
  }
}

// The text of a Character memory variable as it stands in the pool, when
// the copy its push makes would be the same text: terminated within the
// variable's width and at most 255 characters.
const char* poolTextOf(const Runtime& rt, const VariableRecord* var) {
  if (var->area != kMemoryVarArea || var->type != kTypeCharacter) return nullptr;
  if (var->width > kTemporaryLength || poolCapacity(rt.variables.pool, var->data) <= var->width)
    return nullptr;
  const char* text = static_cast<const char*>(var->data);
  return text[var->width] == 0 ? text : nullptr;
}

const int16_t* varSlot(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  const int slot = pos[0];
  const SymbolRecord* symbol = slotSymbol(rt, slot);
  // A bound slot is the common case inside a loop: no look-up.
  VariableRecord* var = symbol && symbol->binding ? symbol->binding : bindSlot(rt, slot);
  if (!var) raiseErrorWithVariable(symbol, nullptr, kPlaceSlot, kErrVariableNotFound);
  if (var->type == kTypeCharacter) {
    if (const char* text = poolTextOf(rt, var)) {
      if (!readAtOnce(rt, pos + 1)) {
        // The copy: the whole width and its terminator at once.
        char* copy = takeNextTemporary(rt);
        std::memcpy(copy, text, static_cast<size_t>(var->width) + 1);
        text = copy;
      }
      pushString(rt.stack, text);
      return pos + 1;
    }
  }
  pushVariableValue(rt, var, symbol);
  return pos + 1;
}

// Items 18 and 19: the subscripts are on the stack already; the element
// item or target follows.
template <int Subscripts>
const int16_t* requireArray(Runtime& rt, const int16_t* pos) {
  requireWords(rt, pos, 1);
  const SymbolRecord* symbol = slotSymbol(rt, pos[0]);
  VariableRecord* var = symbol && symbol->binding ? symbol->binding : bindSlot(rt, pos[0]);
  if (!var) raiseErrorWithVariable(symbol, nullptr, kPlaceSlot, kErrVariableNotFound);
  var = followPointers(var, symbol);
  if (var->type != kTypeArray || !var->data) {
    selectArrayElement(rt, var);  // tells the console it is not an array
    raiseErrorWithVariable(symbol, var, kPlaceElement, kErrVariableNotFound);
  }
  if (arraySubscripts(*var) != Subscripts) raiseSubscriptsNeeded(*var);
  return pos + 1;
}

const int16_t* varName(Runtime& rt, const int16_t* pos) {
  const int words = inlineStringWords(rt, pos);
  VariableRecord* var = findVariableByName(rt, reinterpret_cast<const char*>(pos));
  if (!var) raiseErrorWithVariable(nullptr, nullptr, kPlaceName, kErrVariableNotFound);
  pushVariableValue(rt, var, nullptr);
  return pos + words;
}

}  // namespace

void pushVariableValue(Runtime& rt, VariableRecord* var, const SymbolRecord* symbol) {
  // Numbers and logicals in memory variables first: they are neither arrays
  // nor pointers and need no refresh from a record.
  if (var->area == kMemoryVarArea) {
    switch (var->type) {
      case kTypeInteger:
      case kTypeLogical: pushEntry(rt.stack, var->type).integer = var->value.integer; return;
      case kTypeNumeric:
        pushNumeric(rt.stack, var->value.numeric);
        noteNumericWidth(rt.widths, var->width, var->decimals);
        return;
      default: break;
    }
  }
  var = followPointers(var, symbol);
  if (var->type == kTypeArray) {
    VariableRecord* element = selectArrayElement(rt, var);
    if (!element)
      raiseErrorWithVariable(symbol, var, kPlaceUnusable, kErrTypeNotAcceptedOrNoTarget);
    var = followPointers(element, symbol);
  }
  if (var->area != kMemoryVarArea && var->type != kTypeCharacter) refreshFieldValue(rt, var);
  switch (var->type) {
    case kTypeInteger:
    case kTypeLogical: pushEntry(rt.stack, var->type).integer = var->value.integer; return;
    case kTypeDate: pushDate(rt.stack, var->value.date); return;
    case kTypeNumeric:
      pushNumeric(rt.stack, var->value.numeric);
      noteNumericWidth(rt.widths, var->width, var->decimals);
      return;
    case kTypeCharacter: {
      char* t = takeNextTemporary(rt);
      const char* text = static_cast<const char*>(var->data);
      size_t limit = var->width < kTemporaryLength ? var->width : kTemporaryLength;
      if (poolCapacity(rt.variables.pool, text) > limit) {
        // The whole width lies in the pool buffer: one copy, without
        // looking for the end first (a NUL inside ends the copy's text
        // where it ended the variable's).
        std::memcpy(t, text, limit);
        t[limit] = 0;
      } else {
        size_t n = text ? strnlen(text, limit) : 0;
        if (n) std::memcpy(t, text, n);
        t[n] = 0;
      }
      pushString(rt.stack, t);
      return;
    }
    case kTypeExpression: EvaluateBlock(rt, static_cast<const int16_t*>(var->data)); return;
    case kTypeMemo: pushEntry(rt.stack, kTypeMemo).text = memoText(rt, var); return;
    case kTypePicture: pushEntry(rt.stack, kTypePicture).picture = pictureData(rt, var); return;
    default: break;
  }
  const bool known =
      (var->type >= kTypeInteger && var->type <= kTypePicture) || var->type == kTypeNotInit;
  raiseErrorWithVariable(symbol, var, known ? kPlaceUnusable : kPlaceUnknownType,
                         kErrTypeNotAcceptedOrNoTarget);
}

void registerVariableItems() {
  setItemHandler(kOpVarSlot, varSlot);
  setItemHandler(kOpVarName, varName);
  setItemHandler(kOpArrayOf1, requireArray<1>);
  setItemHandler(kOpArrayOf2, requireArray<2>);
}

}  // namespace quorix
