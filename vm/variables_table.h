// Internals of the memory-variable table shared by the files that keep
// memory variables: the one block of records, the name tree, the string
// pool, and the helpers that create, free and release records. Other
// subsystems use vm/variables.h.
#pragma once
#include <cstdint>
#include <vector>

#include "core/variable_record.h"
#include "vm/variables_name_tree.h"
#include "vm/variables_string_pool.h"

namespace quorix {

struct Runtime;

constexpr int kDefaultVariableRecords = 128;
constexpr int kMinVariableRecords = 32;
constexpr int kMaxVariableRecords = 1000;

// What the last compaction did: the new position of each old record (-1
// for a released one) and the number of survivors below each old position.
struct CompactionMap {
  int newIndex[kMaxVariableRecords] = {};
  int survivorsBelow[kMaxVariableRecords + 1] = {};
  int oldCount = 0;
};

struct VariableTable {
  // A fixed block: it is never reallocated while records are in use, so
  // pointers to records stay valid until a compaction moves them.
  std::vector<VariableRecord> records =
      std::vector<VariableRecord>(kDefaultVariableRecords, VariableRecord{});
  // Records in use, released holes included; also the next free position.
  int count = 0;
  NameTree tree;
  StringPool pool;
  CompactionMap compaction;
};

// Position of a record in the table, or -1 for anything else (array
// elements, table fields).
int tableIndex(const VariableTable& t, const VariableRecord* record);

// The newest memory variable of a normalised name, or null.
VariableRecord* newestMemoryVariable(const VariableTable& t, const char* name);

// A new memory variable record (type "Not Init"), inserted in the name
// tree so that it hides older records of its name. Compacts a full table
// first; null when it is still full.
VariableRecord* tryCreateRecord(Runtime& rt, const char* normalisedName, int slot);

// Frees what a record owns (text buffer, array elements, picture data) and
// leaves it typeless; the record stays in the table and the tree.
void freeVariableData(VariableTable& t, VariableRecord* record);

// Removes one record from the tree, frees its data and marks it released.
// The caller drops the slot binding first (dropSlotBinding).
void releaseRecord(VariableTable& t, VariableRecord* record);

// A slot caches a record only when the record's binding slot names it, so
// releasing a record clears that one slot's binding.
void dropSlotBinding(Runtime& rt, VariableRecord* record);
// For a record about to be released: the slot that has it cached takes the
// record it hid when a look-up would find that one, else loses its binding.
// Spares the call's return a look-up by name of each parameter.
void passBindingToOlder(Runtime& rt, VariableRecord* record);
// Clears every program slot whose cached binding names a released record
// (after everything was released).
void dropReleasedBindings(Runtime& rt);

// Lowers the count of records in use past released records at its top;
// empties the tree and the pool when nothing is left.
void trimReleasedTop(VariableTable& t);

// The pool block owner reference of a record (table record or element).
uint32_t poolOwnerRef(const VariableTable& t, const VariableRecord* record);
VariableRecord* poolOwnerRecord(VariableTable& t, uint32_t ref);

}  // namespace quorix
