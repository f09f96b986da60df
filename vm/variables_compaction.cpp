#include "vm/variables_compaction.h"

#include <cstring>

#include "vm/call_stack.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables_arrays.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// For the compaction in progress: new position of each old record (-1 for
// a released one), and the number of survivors below each old position.
int gNewIndex[kMaxVariableRecords];
int gSurvivorsBelow[kMaxVariableRecords + 1];
int gOldCount = 0;

VariableRecord* remap(VariableRecord* p) {
  int i = tableIndex(p);
  if (i < 0 || i >= gOldCount) return p;
  int to = gNewIndex[i];
  return to < 0 ? nullptr : &variableTable().records[static_cast<size_t>(to)];
}

void remapReferences() {
  if (gProgram)
    for (SymbolRecord& s : gProgram->symbols) s.binding = remap(s.binding);
  gRegs.target = remap(gRegs.target);
  for (VariableRecord*& v : gRegs.variables) v = remap(v);
  for (VariableRecord*& v : gRegs.fields) v = remap(v);
  for (StackEntry* e = gStack.entries; e < gStack.top; ++e)
    if (e->type == kTypePointer) e->var = remap(e->var);
  VariableTable& t = variableTable();
  for (int i = 0; i < gOldCount; ++i) {
    VariableRecord& r = t.records[static_cast<size_t>(i)];
    if (r.name[0] && r.type == kTypePointer)
      r.data = remap(static_cast<VariableRecord*>(r.data));
  }
}

// After a move: the pool and the elements point at the record again.
void repointOwned(VariableRecord* r) {
  if ((r->type == kTypeCharacter || r->type == kTypeExpression) && r->data)
    poolSetOwner(r->data, r);
  if (r->type != kTypeArray || !r->data) return;
  repointArrayElements(r);
  auto* elements = static_cast<VariableRecord*>(r->data);
  for (uint32_t i = 0, n = arrayElementCount(*r); i < n; ++i)
    if ((elements[i].type == kTypeCharacter || elements[i].type == kTypeExpression) &&
        elements[i].data)
      poolSetOwner(elements[i].data, &elements[i]);
}

}  // namespace

int renumberedVariableMark(int mark) {
  if (mark <= 0) return 0;
  if (mark > gOldCount) mark = gOldCount;
  return gSurvivorsBelow[mark];
}

void compactVariableTable() {
  VariableTable& t = variableTable();
  gOldCount = t.count;
  int kept = 0;
  for (int i = 0; i < gOldCount; ++i) {
    gSurvivorsBelow[i] = kept;
    gNewIndex[i] = t.records[static_cast<size_t>(i)].name[0] ? kept++ : -1;
  }
  gSurvivorsBelow[gOldCount] = kept;
  if (kept == gOldCount) return;  // no holes: nothing would move

  remapReferences();
  for (int i = 0; i < gOldCount; ++i) {
    int to = gNewIndex[i];
    if (to >= 0 && to != i)
      std::memcpy(&t.records[static_cast<size_t>(to)], &t.records[static_cast<size_t>(i)],
                  sizeof(VariableRecord));
  }
  for (int i = kept; i < gOldCount; ++i) t.records[static_cast<size_t>(i)] = VariableRecord{};
  t.count = kept;
  t.tree.clear();
  for (int i = 0; i < kept; ++i) {
    VariableRecord* r = &t.records[static_cast<size_t>(i)];
    repointOwned(r);
    t.tree.insert(r);
  }

  // The marks frames and program files recorded count records: only the
  // survivors below each mark count now, or RETURN and RELEASE ALL would
  // release the wrong records.
  if (gProgram) gProgram->variableMark = renumberedVariableMark(gProgram->variableMark);
  renumberFrameVariableMarks(renumberedVariableMark);
  renumberChainVariableMarks(renumberedVariableMark);
}

}  // namespace quorix
