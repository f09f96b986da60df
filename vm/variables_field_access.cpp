// Finding variables: program slots and names resolved to memory variables
// or to the field entries of open tables, and the bindings cached in the
// program's slots.
#include <cctype>
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variable_error.h"
#include "vm/variables.h"
#include "vm/variables_table.h"
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

constexpr int kLastTableArea = 10;
constexpr int kAreaUnknown = -1;
// Pointer chains longer than this are cycles.
constexpr int kPointerHopsMax = 64;

// Looks `name` up as the slot rules say for `area`; *foundArea gets the
// area of the result.
VariableRecord* lookUp(Runtime& rt, int area, const char* name, int* foundArea) {
  if (area == kAreaUnknown) {
    int clause = rt.regs.clauseArea;
    if (clause >= 0 && clause <= kLastTableArea) {
      if (VariableRecord* field = rt.workAreas.findField(rt, clause, name)) {
        *foundArea = clause;
        return field;
      }
    }
    *foundArea = kMemoryVarArea;
    return newestMemoryVariable(rt.variables, name);
  }
  *foundArea = area;
  if (area >= 0 && area <= kLastTableArea) return rt.workAreas.findField(rt, area, name);
  if (area == kMemoryVarArea) return newestMemoryVariable(rt.variables, name);
  return nullptr;
}

static_assert(sizeof(SymbolRecord::key) == kNameMax + 1);

// The slot's name as a table key: the loader's copy, or made here for an
// image that has none.
const char* slotKey(const SymbolRecord& sym, char buffer[kNameMax + 1]) {
  if (sym.key[0]) return sym.key;
  normaliseVariableName(sym.name, buffer);
  return buffer;
}

SymbolRecord* symbolAt(Runtime& rt, int slot) {
  if (!rt.program || slot < 0 || slot >= rt.program->symbolCount) return nullptr;
  return &rt.program->symbols[static_cast<size_t>(slot)];
}

// The area an alias prefix of `length` characters names: a letter, MEMVAR
// or the alias of an open table; none raises error 53.
int prefixArea(Runtime& rt, const char* text, size_t length) {
  if (length == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
    int area = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
    // Twelve areas: A to J are the program's, K the engine's, L the memory.
    if (area > kMemoryVarArea)
      raiseErrorWithText(std::string(text, length), kErrAliasOrAreaNotFound);
    return area;
  }
  char alias[kNameMax + 2] = {};
  size_t n = 0;
  for (size_t i = 0; i < length && n < sizeof alias - 1; ++i)
    if (text[i] != ' ')
      alias[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  // MEMVAR-> names the memory variables, as it does in compiled code.
  if (std::strcmp(alias, "MEMVAR") == 0) return kMemoryVarArea;
  int area = rt.workAreas.findAreaByAlias(rt, alias);
  if (area < 0) raiseErrorWithText(alias, kErrAliasOrAreaNotFound);
  return area;
}

// Splits "A->NAME" (or "ALIAS->NAME"): returns the area the prefix names,
// or -1 without a prefix; `rest` gets the name after it.
int splitAreaPrefix(Runtime& rt, const char* text, const char** rest) {
  *rest = text;
  const char* arrow = std::strstr(text, "->");
  if (!arrow || arrow == text) return kAreaUnknown;
  *rest = arrow + 2;
  return prefixArea(rt, text, static_cast<size_t>(arrow - text));
}

}  // namespace

VariableRecord* bindSlot(Runtime& rt, int slot) {
  SymbolRecord* sym = symbolAt(rt, slot);
  if (!sym) return nullptr;
  if (sym->binding) return sym->binding;
  char buffer[kNameMax + 1];
  const char* name = slotKey(*sym, buffer);
  // The same rules as for names in text: a letter is an area, and an alias
  // that no area has is an error rather than the current area. The area
  // is kept in the slot only with the binding, since the alias may name
  // another area by the next look-up.
  int area = sym->area;
  if (area == kAreaUnknown && sym->alias && sym->alias[0])
    area = prefixArea(rt, sym->alias, std::strlen(sym->alias));
  int foundArea = kAreaUnknown;
  VariableRecord* v = lookUp(rt, area, name, &foundArea);
  if (!v) return nullptr;
  // A record another slot bound first is used but not cached here.
  if (v->bindingSlot != -1 && v->bindingSlot != slot) return v;
  v->bindingSlot = static_cast<int16_t>(slot);
  sym->binding = v;
  if (sym->flags & kSymbolAreaAtRunTime) sym->area = static_cast<int16_t>(foundArea);
  return v;
}

VariableRecord* findVariableByName(Runtime& rt, const char* text) {
  if (!text) return nullptr;
  const char* rest;
  int area = splitAreaPrefix(rt, text, &rest);
  char name[kNameMax + 1];
  normaliseVariableName(rest, name);
  if (!name[0]) return nullptr;
  int foundArea;
  return lookUp(rt, area, name, &foundArea);
}

VariableRecord* createVariableForSlot(Runtime& rt, int slot) {
  SymbolRecord* sym = symbolAt(rt, slot);
  if (!sym) return nullptr;
  char buffer[kNameMax + 1];
  VariableRecord* v = tryCreateRecord(rt, slotKey(*sym, buffer), slot);
  if (!v) raiseError(kErrTooManyArraysOrVariables);
  sym->binding = v;
  if (sym->flags & kSymbolAreaAtRunTime) sym->area = kMemoryVarArea;
  return v;
}

VariableRecord* createVariableByName(Runtime& rt, const char* text) {
  if (!text) return nullptr;
  const char* rest;
  int area = splitAreaPrefix(rt, text, &rest);
  // Only memory variables can be made; a field name stays not found.
  if (area != kAreaUnknown && area != kMemoryVarArea) return nullptr;
  char name[kNameMax + 1];
  normaliseVariableName(rest, name);
  if (!name[0]) return nullptr;
  VariableRecord* v = tryCreateRecord(rt, name, -1);
  if (!v) raiseError(kErrTooManyArraysOrVariables);
  return v;
}

void refreshFieldValue(Runtime& rt, VariableRecord* field) {
  if (field && field->area != kMemoryVarArea) rt.workAreas.refreshField(rt, field);
}

VariableRecord* resolveReferenceNoElement(Runtime& rt, const StackEntry& entry, int place,
                                          bool create, int wrongTypeError) {
  VariableRecord* v = nullptr;
  if (entry.type == kTypeSlotRef) {
    v = bindSlot(rt, entry.integer);
    if (!v && create) v = createVariableForSlot(rt, entry.integer);
    if (!v)
      raiseErrorWithVariable(symbolAt(rt, entry.integer), nullptr, place, kErrVariableNotFound);
  } else if (entry.type == kTypeVarName) {
    v = findVariableByName(rt, entry.text);
    if (!v && create) v = createVariableByName(rt, entry.text);
    if (!v) raiseErrorWithText(entry.text ? entry.text : "", kErrVariableNotFound);
  } else if (entry.type == kTypePointer && entry.var) {
    v = entry.var;
  } else {
    raiseError(wrongTypeError);
  }
  return v;
}

namespace {

VariableRecord* followPointers(VariableRecord* v, int place) {
  for (int hops = 0; v->type == kTypePointer && v->data; ++hops) {
    if (hops == kPointerHopsMax) raiseErrorWithVariable(nullptr, v, place, kErrVariableNotFound);
    v = static_cast<VariableRecord*>(v->data);
  }
  return v;
}

}  // namespace

VariableRecord* resolveWholeVariable(Runtime& rt, const StackEntry& entry, int place,
                                     int wrongTypeError) {
  return followPointers(resolveReferenceNoElement(rt, entry, place, false, wrongTypeError), place);
}

VariableRecord* resolveReference(Runtime& rt, const StackEntry& entry, int place, bool create,
                                 int wrongTypeError) {
  VariableRecord* v =
      followPointers(resolveReferenceNoElement(rt, entry, place, create, wrongTypeError), place);
  if (v->type == kTypeArray) {
    VariableRecord* e = selectArrayElement(rt, v);
    if (!e) raiseErrorWithVariable(nullptr, v, place, kErrVariableNotFound);
    v = e;
  }
  return v;
}

}  // namespace quorix
