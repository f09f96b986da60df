// The variable table: one block of records filled from the start, released
// records left as holes until the table is full, the name tree over the
// records in use, and the records' creation and freeing.
#include <cstring>

#include "core/value_type.h"
#include "db/work_area.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_compaction.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"
#include "vm/work_area_seam.h"

namespace quorix {
namespace {

// Owner references in pool headers: the table position + 1 in the low 11
// bits, and for an array element its position + 1 above them.
constexpr int kOwnerTableBits = 11;
constexpr uint32_t kOwnerTableMask = (1u << kOwnerTableBits) - 1;

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void configureVariableStorage(Runtime& rt, int records, int poolBytes) {
  releaseAllVariables(rt);
  VariableTable& t = rt.variables;
  t.records.assign(static_cast<size_t>(clampInt(records, kMinVariableRecords, kMaxVariableRecords)),
                   {});
  t.count = 0;
  t.tree.clear();
  poolConfigure(t, poolBytes);
}

int tableIndex(const VariableTable& t, const VariableRecord* record) {
  const VariableRecord* base = t.records.data();
  if (!record || record < base || record >= base + t.records.size()) return -1;
  return static_cast<int>(record - base);
}

uint32_t poolOwnerRef(const VariableTable& t, const VariableRecord* record) {
  int index = tableIndex(t, record);
  if (index >= 0) return static_cast<uint32_t>(index + 1);
  // An array element: its array is a table record.
  const auto* array = static_cast<const VariableRecord*>(record->picture);
  int arrayIndex = tableIndex(t, array);
  if (arrayIndex < 0 || array->type != kTypeArray) return 0;
  auto element = static_cast<uint32_t>(record - static_cast<const VariableRecord*>(array->data));
  return static_cast<uint32_t>(arrayIndex + 1) | ((element + 1) << kOwnerTableBits);
}

VariableRecord* poolOwnerRecord(VariableTable& t, uint32_t ref) {
  uint32_t index = (ref & kOwnerTableMask);
  if (index == 0 || index > static_cast<uint32_t>(t.count)) return nullptr;
  VariableRecord* record = &t.records[index - 1];
  uint32_t element = ref >> kOwnerTableBits;
  if (element == 0) return record;
  if (record->type != kTypeArray || element > arrayElementCount(*record)) return nullptr;
  return &static_cast<VariableRecord*>(record->data)[element - 1];
}

void normaliseVariableName(const char* in, char out[kNameMax + 1]) {
  int n = 0;
  // Never more than the record holds, however long the text is.
  for (; in && in[n] && n < kNameMax; ++n) {
    char c = in[n];
    out[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  out[n] = 0;
  while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
  for (int i = n; i <= kNameMax; ++i) out[i] = 0;
}

VariableRecord* newestMemoryVariable(const VariableTable& t, const char* name) {
  return t.tree.findNewest(name);
}

VariableRecord* findMemoryVariable(Runtime& rt, const char* name) {
  char key[kNameMax + 1];
  normaliseVariableName(name, key);
  if (!key[0]) return nullptr;
  return newestMemoryVariable(rt.variables, key);
}

VariableRecord* tryCreateRecord(Runtime& rt, const char* normalisedName, int slot) {
  VariableTable& t = rt.variables;
  if (t.count >= static_cast<int>(t.records.size())) compactVariableTable(rt);
  if (t.count >= static_cast<int>(t.records.size())) return nullptr;
  VariableRecord& r = t.records[static_cast<size_t>(t.count++)];
  r = VariableRecord{};
  std::memcpy(r.name, normalisedName, kNameMax);
  r.name[kNameMax] = 0;
  r.type = kTypeNotInit;
  r.area = kMemoryVarArea;
  r.bindingSlot = static_cast<int16_t>(slot);
  t.tree.insert(&r);
  // Only the one slot a record names can have cached it, so the record
  // this one hides loses that slot's binding and every other slot keeps
  // its own: a routine's PRIVATE leaves its caller's loop variables bound.
  if (r.older) dropSlotBinding(rt, r.older);
  return &r;
}

void freeVariableData(VariableTable& t, VariableRecord* record) {
  switch (record->type) {
    case kTypeCharacter:
    case kTypeExpression: poolFree(t, record->data); break;
    case kTypeArray: freeArrayElements(t, record); break;
    case kTypePicture:
      delete[] static_cast<uint8_t*>(record->picture);
      record->picture = nullptr;
      break;
    default: break;
  }
  record->data = nullptr;
  record->value = {};
  record->type = kTypeNotInit;
  record->width = 0;
  record->decimals = 0;
}

void releaseRecord(VariableTable& t, VariableRecord* record) {
  t.tree.remove(record);
  freeVariableData(t, record);
  record->name[0] = 0;
  record->flags = 0;
}

void trimReleasedTop(VariableTable& t) {
  while (t.count > 0 && t.records[static_cast<size_t>(t.count - 1)].name[0] == 0) --t.count;
  if (t.count == 0) {
    t.tree.clear();
    poolReset(t);
  }
}

namespace {

void unbind(SymbolRecord& s) {
  s.binding = nullptr;
  // A slot whose area was found at run time looks again next time.
  if (s.flags & kSymbolAreaAtRunTime) s.area = -1;
}

}  // namespace

void dropSlotBinding(Runtime& rt, VariableRecord* record) {
  ProgramImage* program = rt.program.get();
  if (!program) return;
  int slot = record->bindingSlot;
  if (slot >= 0 && slot < program->symbolCount && program->symbols[slot].binding == record)
    unbind(program->symbols[slot]);
}

namespace {

constexpr int kLastTableArea = 10;

// Whether a fresh look-up of the slot's name would take a memory variable:
// it names the memory variables, or finds its area at run time and the
// table of the clause area has no field of that name.
bool memoryVariableFirst(Runtime& rt, const SymbolRecord& s) {
  if (s.alias) return false;
  if (!(s.flags & kSymbolAreaAtRunTime)) return s.area == kMemoryVarArea;
  const int clause = rt.regs.clauseArea;
  if (clause < 0 || clause > kLastTableArea || !s.key[0]) return true;
  // An area without a table has no fields: no call to ask for one.
  if (!workArea(rt.database, clause)) return true;
  return !rt.workAreas.findField(rt, clause, s.key);
}

}  // namespace

void passBindingToOlder(Runtime& rt, VariableRecord* record) {
  ProgramImage* program = rt.program.get();
  if (!program) return;
  const int slot = record->bindingSlot;
  if (slot < 0 || slot >= program->symbolCount) return;
  SymbolRecord& s = program->symbols[static_cast<size_t>(slot)];
  if (s.binding != record) return;
  // A cached binding names the newest record of its name, so the one it
  // hid is what the name finds once it goes, unless a field comes first.
  VariableRecord* older = record->older;
  if (older && (older->bindingSlot == -1 || older->bindingSlot == slot) &&
      memoryVariableFirst(rt, s)) {
    older->bindingSlot = static_cast<int16_t>(slot);
    s.binding = older;
    return;
  }
  unbind(s);
}

void dropReleasedBindings(Runtime& rt) {
  if (!rt.program) return;
  const VariableTable& t = rt.variables;
  for (SymbolRecord& s : rt.program->symbols) {
    if (!s.binding) continue;
    int index = tableIndex(t, s.binding);
    if (index >= 0 && (index >= t.count || s.binding->name[0] == 0)) unbind(s);
  }
}

void areaFieldsChanged(Runtime& rt, int area) {
  if (!rt.program) return;
  // A name bound to a memory variable may now find a field of the table
  // that came or of the area selected next, and the fields that went may
  // leave their names to memory variables.
  for (SymbolRecord& s : rt.program->symbols)
    if (s.binding && (tableIndex(rt.variables, s.binding) >= 0 || s.binding->area == area))
      unbind(s);
}

}  // namespace quorix
