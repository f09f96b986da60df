// Finding variables: program slots and names resolved to memory variables
// or to the field entries of open tables, and the bindings cached in the
// program's slots.
#include <cctype>
#include <cstring>

#include "core/errors.h"
#include "vm/variable_error.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "vm/variables_table.h"
#include "vm/work_area_seam.h"
#include "core/error_numbers.h"

namespace quorix {

WorkAreaSeam gWorkAreaSeam;

namespace {

constexpr int kLastTableArea = 10;
constexpr int kAreaUnknown = -1;
// Pointer chains longer than this are cycles.
constexpr int kPointerHopsMax = 64;

// Looks `name` up as the slot rules say for `area`; *foundArea gets the
// area of the result.
VariableRecord* lookUp(int area, const char* name, int* foundArea) {
  if (area == kAreaUnknown) {
    int clause = gRegs.clauseArea;
    if (clause >= 0 && clause <= kLastTableArea) {
      if (VariableRecord* field = findFieldInArea(clause, name)) {
        *foundArea = clause;
        return field;
      }
    }
    *foundArea = kMemoryVarArea;
    return newestMemoryVariable(name);
  }
  *foundArea = area;
  if (area >= 0 && area <= kLastTableArea) return findFieldInArea(area, name);
  if (area == kMemoryVarArea) return newestMemoryVariable(name);
  return nullptr;
}

SymbolRecord* symbolAt(int slot) {
  if (!gProgram || slot < 0 || slot >= gProgram->symbolCount) return nullptr;
  return &gProgram->symbols[static_cast<size_t>(slot)];
}

// The area an alias prefix of `length` characters names: a letter, MEMVAR
// or the alias of an open table; none raises error 53.
int prefixArea(const char* text, size_t length) {
  if (length == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
    int area = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
    // Twelve areas: A to J are the program's, K the engine's, L the memory.
    if (area > kMemoryVarArea) raiseErrorWithText(std::string(text, length), kErrAliasOrAreaNotFound);
    return area;
  }
  char alias[kNameMax + 2] = {};
  size_t n = 0;
  for (size_t i = 0; i < length && n < sizeof alias - 1; ++i)
    if (text[i] != ' ') alias[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  // MEMVAR-> names the memory variables, as it does in compiled code.
  if (std::strcmp(alias, "MEMVAR") == 0) return kMemoryVarArea;
  int area = findWorkAreaByAlias(alias);
  if (area < 0) raiseErrorWithText(alias, kErrAliasOrAreaNotFound);
  return area;
}

// Splits "A->NAME" (or "ALIAS->NAME"): returns the area the prefix names,
// or -1 without a prefix; `rest` gets the name after it.
int splitAreaPrefix(const char* text, const char** rest) {
  *rest = text;
  const char* arrow = std::strstr(text, "->");
  if (!arrow || arrow == text) return kAreaUnknown;
  *rest = arrow + 2;
  return prefixArea(text, static_cast<size_t>(arrow - text));
}

}  // namespace

VariableRecord* bindSlot(int slot) {
  SymbolRecord* sym = symbolAt(slot);
  if (!sym) return nullptr;
  if (sym->binding) return sym->binding;
  char name[kNameMax + 1];
  normaliseVariableName(sym->name, name);
  // The same rules as for names in text: a letter is an area, and an alias
  // that no area has is an error rather than the current area. The area
  // is kept in the slot only with the binding, since the alias may name
  // another area by the next look-up.
  int area = sym->area;
  if (area == kAreaUnknown && sym->alias && sym->alias[0])
    area = prefixArea(sym->alias, std::strlen(sym->alias));
  int foundArea = kAreaUnknown;
  VariableRecord* v = lookUp(area, name, &foundArea);
  if (!v) return nullptr;
  // A record another slot bound first is used but not cached here.
  if (v->bindingSlot != -1 && v->bindingSlot != slot) return v;
  v->bindingSlot = static_cast<int16_t>(slot);
  sym->binding = v;
  if (sym->flags & kSymbolAreaAtRunTime) sym->area = static_cast<int16_t>(foundArea);
  return v;
}

VariableRecord* findVariableByName(const char* text) {
  if (!text) return nullptr;
  const char* rest;
  int area = splitAreaPrefix(text, &rest);
  char name[kNameMax + 1];
  normaliseVariableName(rest, name);
  if (!name[0]) return nullptr;
  int foundArea;
  return lookUp(area, name, &foundArea);
}

VariableRecord* createVariableForSlot(int slot) {
  SymbolRecord* sym = symbolAt(slot);
  if (!sym) return nullptr;
  char name[kNameMax + 1];
  normaliseVariableName(sym->name, name);
  VariableRecord* v = tryCreateRecord(name, slot);
  if (!v) raiseError(kErrTooManyArraysOrVariables);
  sym->binding = v;
  if (sym->flags & kSymbolAreaAtRunTime) sym->area = kMemoryVarArea;
  return v;
}

VariableRecord* createVariableByName(const char* text) {
  if (!text) return nullptr;
  const char* rest;
  int area = splitAreaPrefix(text, &rest);
  // Only memory variables can be made; a field name stays not found.
  if (area != kAreaUnknown && area != kMemoryVarArea) return nullptr;
  char name[kNameMax + 1];
  normaliseVariableName(rest, name);
  if (!name[0]) return nullptr;
  VariableRecord* v = tryCreateRecord(name, -1);
  if (!v) raiseError(kErrTooManyArraysOrVariables);
  return v;
}

void refreshFieldValue(VariableRecord* field) {
  if (gWorkAreaSeam.refreshField && field && field->area != kMemoryVarArea)
    gWorkAreaSeam.refreshField(field);
}

VariableRecord* resolveReferenceNoElement(const StackEntry& entry, int place, bool create,
                                          int wrongTypeError) {
  VariableRecord* v = nullptr;
  if (entry.type == kTypeSlotRef) {
    v = bindSlot(entry.integer);
    if (!v && create) v = createVariableForSlot(entry.integer);
    if (!v) raiseErrorWithVariable(symbolAt(entry.integer), nullptr, place, kErrVariableNotFound);
  } else if (entry.type == kTypeVarName) {
    v = findVariableByName(entry.text);
    if (!v && create) v = createVariableByName(entry.text);
    if (!v) raiseErrorWithText(entry.text ? entry.text : "", kErrVariableNotFound);
  } else if (entry.type == kTypePointer && entry.var) {
    v = entry.var;
  } else {
    raiseError(wrongTypeError);
  }
  return v;
}

VariableRecord* resolveReference(const StackEntry& entry, int place, bool create,
                                 int wrongTypeError) {
  VariableRecord* v = resolveReferenceNoElement(entry, place, create, wrongTypeError);
  for (int hops = 0; v->type == kTypePointer && v->data; ++hops) {
    if (hops == kPointerHopsMax) raiseErrorWithVariable(nullptr, v, place, kErrVariableNotFound);
    v = static_cast<VariableRecord*>(v->data);
  }
  if (v->type == kTypeArray) {
    VariableRecord* e = selectArrayElement(v);
    if (!e) raiseErrorWithVariable(nullptr, v, place, kErrVariableNotFound);
    v = e;
  }
  return v;
}

}  // namespace quorix
