// A plain variable table: records in creation order, newest visible first.
// Enough for the dispatcher and the operators; the scoping rules, the name
// tree and the string pool build on the same interface.
#include <cstring>
#include <memory>
#include <vector>

#include "host/errors.h"
#include "interp/evaluation_stack.h"
#include "interp/program_image.h"
#include "interp/variables.h"
#include "ui/console.h"

namespace quorix {
namespace {

// Keeps memory variables in one vector that works as a stack: new records go on the end, name
// lookups walk back from the end, and a release pops from the end down to a mark taken earlier.
// Program symbols cache a pointer to their record, so a slot is searched by name only until it is
// bound. resolveReference turns a stack operand into a record, through slot, name or pointer and
// then array subscripts, and assignValue retypes that record and copies its text.
constexpr int kCapacity = 1000;
constexpr int kErrorNotFound = 2;
constexpr int kErrorTableFull = 114;
constexpr int kErrorSubscript = 131;

struct Table {
  std::vector<VariableRecord> records;
  std::vector<std::unique_ptr<char[]>> texts;  // Character buffers by index
  // Reserving the full capacity keeps record addresses stable: createRecord refuses to grow past
  // it, so push_back never reallocates under symbol bindings and Pointer variables.
  Table() { records.reserve(kCapacity); texts.reserve(kCapacity); }
};

Table& table() {
  static Table t;
  return t;
}

// Cuts to kNameMax before trimming trailing blanks, so "total  " becomes "TOTAL". Only ASCII
// letters change case.
void normaliseName(const char* in, char out[kNameMax + 1]) {
  int n = 0;
  for (; in[n] && n < kNameMax; ++n) {
    char c = in[n];
    out[n] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  out[n] = 0;
  while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
}

VariableRecord* findMemoryVariable(const char* name) {
  char key[kNameMax + 1];
  normaliseName(name, key);
  auto& recs = table().records;
  // Newest first, so a routine's variable hides a caller's of the same name.
  for (auto it = recs.rbegin(); it != recs.rend(); ++it)
    if (it->name[0] && std::strcmp(it->name, key) == 0) return &*it;
  return nullptr;
}

VariableRecord* createRecord(const char* name, int slot) {
  Table& t = table();
  if (static_cast<int>(t.records.size()) >= kCapacity) raiseError(kErrorTableFull);
  VariableRecord rec{};
  normaliseName(name, rec.name);
  rec.type = kTypeNotInit;
  rec.area = kMemoryVarArea;
  rec.bindingSlot = static_cast<int16_t>(slot);
  t.records.push_back(rec);
  // An empty buffer keeps texts in step with records, because assignValue uses one index for both.
  t.texts.emplace_back();
  return &t.records.back();
}

int indexOf(const VariableRecord* v) {
  return static_cast<int>(v - table().records.data());
}

}  // namespace

VariableRecord* bindSlot(int slot) {
  if (!gProgram || slot < 0 || slot >= gProgram->symbolCount) return nullptr;
  SymbolRecord& sym = gProgram->symbols[slot];
  if (sym.binding) return sym.binding;
  VariableRecord* v = findMemoryVariable(sym.name);
  // A record already claimed by another slot is returned but not cached, so that slot searches by
  // name each time.
  if (v && (v->bindingSlot == -1 || v->bindingSlot == slot)) {
    v->bindingSlot = static_cast<int16_t>(slot);
    sym.binding = v;
  }
  return v;
}

VariableRecord* findVariableByName(const char* name) {
  return findMemoryVariable(name);
}

VariableRecord* createVariableForSlot(int slot) {
  if (!gProgram || slot < 0 || slot >= gProgram->symbolCount) return nullptr;
  SymbolRecord& sym = gProgram->symbols[slot];
  VariableRecord* v = createRecord(sym.name, slot);
  // Replaces any earlier binding, so the new record hides the old one. Once it is released,
  // bindSlot finds the older record again by name.
  sym.binding = v;
  return v;
}

VariableRecord* createVariableByName(const char* name) {
  return createRecord(name, -1);
}

VariableRecord* selectArrayElement(VariableRecord* array) {
  if (array->type != kTypeArray) {
    consoleStream("\nError, not an array");
    return nullptr;
  }
  auto* elements = static_cast<VariableRecord*>(array->data);
  // An array keeps its row count in width and its column count in decimals; zero columns means one
  // dimension.
  int rows = array->width, cols = array->decimals;
  int index;
  StackEntry& a = popEntry();
  auto asInt = [](const StackEntry& e) -> long {
    if (e.type == kTypeInteger) return e.integer;
    // Fractions are cut, so subscript 2.9 selects 2.
    if (e.type == kTypeNumeric) return static_cast<long>(e.numeric);
    raiseError(3);
  };
  if (cols > 0) {
    // The last subscript is on top of the stack, so the column comes off before the row.
    long col = asInt(a);
    long row = asInt(popEntry());
    if (row < 1 || row > rows || col < 1 || col > cols) raiseError(kErrorSubscript);
    // Row by row from zero: in a 3 by 4 array, element (2,3) is (2-1)*4 + (3-1) = 6.
    index = static_cast<int>((row - 1) * cols + (col - 1));
  } else {
    long i = asInt(a);
    if (i < 1 || i > rows) raiseError(kErrorSubscript);
    index = static_cast<int>(i - 1);
  }
  return &elements[index];
}

void refreshFieldValue(VariableRecord*) {}

int variableMark() { return static_cast<int>(table().records.size()); }

void releaseVariablesAbove(int mark) {
  Table& t = table();
  while (static_cast<int>(t.records.size()) > mark) {
    VariableRecord& v = t.records.back();
    if (v.flags & kFlagPublic) break;
    // Bindings must go before the record does, since bindSlot returns a cached pointer without
    // checking it.
    if (gProgram)
      for (auto& s : gProgram->symbols)
        if (s.binding == &v) s.binding = nullptr;
    t.records.pop_back();
    t.texts.pop_back();
  }
}

VariableRecord* resolveReference(const StackEntry& entry, int place,
                                 bool create, int wrongTypeError) {
  VariableRecord* v = nullptr;
  if (entry.type == kTypeSlotRef) {
    v = bindSlot(entry.integer);
    if (!v && create) v = createVariableForSlot(entry.integer);
    if (!v) {
      const SymbolRecord* sym =
          (gProgram && entry.integer >= 0 && entry.integer < gProgram->symbolCount)
              ? &gProgram->symbols[entry.integer]
              : nullptr;
      raiseErrorWithVariable(sym, nullptr, place, kErrorNotFound);
    }
  } else if (entry.type == kTypeVarName) {
    v = findVariableByName(entry.text);
    if (!v && create) v = createVariableByName(entry.text);
    if (!v) raiseErrorWithVariable(nullptr, nullptr, place, kErrorNotFound);
  } else if (entry.type == kTypePointer) {
    v = entry.var;
  } else {
    raiseError(wrongTypeError);
  }
  // Follows a chain of pointers to its end; a pointer with null data is returned itself.
  while (v->type == kTypePointer && v->data)
    v = static_cast<VariableRecord*>(v->data);
  // The subscripts must be the next entries on the stack, as they are popped here.
  if (v->type == kTypeArray) {
    VariableRecord* e = selectArrayElement(v);
    if (!e) raiseError(kErrorNotFound);
    v = e;
  }
  return v;
}

void assignValue(VariableRecord* var, const StackEntry& value, int decimals) {
  Table& t = table();
  int i = indexOf(var);
  switch (value.type) {
    case kTypeInteger:
    case kTypeLogical:
      var->type = static_cast<uint8_t>(value.type);
      var->width = value.type == kTypeInteger ? 17 : 1;
      var->decimals = 0;
      var->value.integer = value.integer;
      break;
    case kTypeDate:
      var->type = kTypeDate;
      var->width = 8;
      var->decimals = 0;
      var->value.date = value.date;
      break;
    case kTypeNumeric:
      var->type = kTypeNumeric;
      var->width = 17;
      var->decimals = static_cast<uint8_t>(decimals);
      var->value.numeric = value.numeric;
      break;
    case kTypeCharacter:
    case kTypeMemo: {
      size_t n = std::strlen(value.text);
      // Copied before the old buffer is replaced, because the value may be this variable's own
      // text.
      auto buffer = std::make_unique<char[]>(n + 1);
      std::memcpy(buffer.get(), value.text, n + 1);
      var->type = kTypeCharacter;
      var->width = static_cast<uint16_t>(n);
      var->decimals = 0;
      var->data = buffer.get();
      if (i >= 0 && i < static_cast<int>(t.texts.size())) {
        // Frees the previous text; the characters do not move, so the data pointer set above stays
        // valid.
        t.texts[i] = std::move(buffer);
      } else {
        // Array elements live outside the table; keep their text alive.
        static std::vector<std::unique_ptr<char[]>> elementTexts;
        elementTexts.push_back(std::move(buffer));
      }
      break;
    }
    default:
      // Other types, pointers included, leave the variable unchanged, which is why opParameter
      // stores pointers itself.
      raiseErrorWithVariable(nullptr, var, 15, 76);
  }
}

}  // namespace quorix
