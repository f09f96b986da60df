/*
 * Closes the holes that released records leave in the variable table. A first pass works out where
 * each record goes; references are then redirected while the records still lie at their old
 * places, the records move down, and the name tree, the pool's owners and the recorded marks are
 * brought into line. The map stays in the table's compaction field, where the redirecting and
 * renumbering steps read it.
 */
#include "vm/variables_compaction.h"

#include <cstring>

#include "core/value_type.h"
#include "vm/call_stack.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables_arrays.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

VariableRecord* remap(VariableTable& t, VariableRecord* p) {
  int i = tableIndex(t, p);
  // A pointer outside the counted records, such as one to an array element, stays as it is: its
  // target does not move.
  if (i < 0 || i >= t.compaction.oldCount) return p;
  // A reference to a released record becomes null.
  int to = t.compaction.newIndex[i];
  return to < 0 ? nullptr : &t.records[static_cast<size_t>(to)];
}

void remapReferences(Runtime& rt) {
  VariableTable& t = rt.variables;
  if (rt.program)
    for (SymbolRecord& s : rt.program->symbols) s.binding = remap(t, s.binding);
  rt.regs.target = remap(t, rt.regs.target);
  for (VariableRecord*& v : rt.regs.variables) v = remap(t, v);
  for (VariableRecord*& v : rt.regs.fields) v = remap(t, v);
  for (StackEntry* e = rt.stack.entries; e < rt.stack.top; ++e)
    if (e->type == kTypePointer) e->var = remap(t, e->var);
  for (int i = 0; i < t.compaction.oldCount; ++i) {
    VariableRecord& r = t.records[static_cast<size_t>(i)];
    if (r.name[0] && r.type == kTypePointer)
      r.data = remap(t, static_cast<VariableRecord*>(r.data));
  }
}

// After a move: the pool and the elements point at the record again.
void repointOwned(VariableTable& t, VariableRecord* r) {
  if ((r->type == kTypeCharacter || r->type == kTypeExpression) && r->data)
    poolSetOwner(t, r->data, r);
  if (r->type != kTypeArray || !r->data) return;
  repointArrayElements(r);
  auto* elements = static_cast<VariableRecord*>(r->data);
  for (uint32_t i = 0, n = arrayElementCount(*r); i < n; ++i)
    if ((elements[i].type == kTypeCharacter || elements[i].type == kTypeExpression) &&
        elements[i].data)
      poolSetOwner(t, elements[i].data, &elements[i]);
}

}  // namespace

int renumberedVariableMark(const CompactionMap& map, int mark) {
  if (mark <= 0) return 0;
  if (mark > map.oldCount) mark = map.oldCount;
  return map.survivorsBelow[mark];
}

void compactVariableTable(Runtime& rt) {
  VariableTable& t = rt.variables;
  CompactionMap& map = t.compaction;
  const int oldCount = map.oldCount = t.count;
  int kept = 0;
  for (int i = 0; i < oldCount; ++i) {
    // With the second of four records released, newIndex becomes 0, -1, 1, 2 and survivorsBelow 0,
    // 1, 1, 2, 3, so a mark of 2 turns into 1.
    map.survivorsBelow[i] = kept;
    map.newIndex[i] = t.records[static_cast<size_t>(i)].name[0] ? kept++ : -1;
  }
  map.survivorsBelow[oldCount] = kept;
  if (kept == oldCount) return;  // no holes: nothing would move

  remapReferences(rt);
  // A record never moves up, so going upwards overwrites only places whose records have already
  // moved or were released.
  for (int i = 0; i < oldCount; ++i) {
    int to = map.newIndex[i];
    if (to >= 0 && to != i)
      std::memcpy(&t.records[static_cast<size_t>(to)], &t.records[static_cast<size_t>(i)],
                  sizeof(VariableRecord));
  }
  // The vacated tail still holds copies of moved records, whose data pointers now belong to the
  // records further down.
  for (int i = kept; i < oldCount; ++i) t.records[static_cast<size_t>(i)] = VariableRecord{};
  t.count = kept;
  // The tree links records by address, which the move made stale, so it is rebuilt from nothing.
  t.tree.clear();
  for (int i = 0; i < kept; ++i) {
    VariableRecord* r = &t.records[static_cast<size_t>(i)];
    repointOwned(t, r);
    t.tree.insert(r);
  }

  // The marks frames and program files recorded count records: only the
  // survivors below each mark count now, or RETURN and RELEASE ALL would
  // release the wrong records.
  if (rt.program) rt.program->variableMark = renumberedVariableMark(map, rt.program->variableMark);
  renumberFrameVariableMarks(rt.calls, map);
  renumberChainVariableMarks(rt.chain, map);
}

}  // namespace quorix
