// Connects the engine to the interpreter: field lookup and stores, memo
// and picture values, expression evaluation for filters and relations,
// date texts, and the unbinding of fields when an area closes.
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/dde_server.h"
#include "statements/statement_support.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variable_values.h"
#include "vm/variables.h"
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

// Blocks run with the area they belong to as the clause area, so that
// their field names find that area's fields; restored however the
// evaluation ends.
struct ClauseAreaScope {
  ClauseAreaScope(StatementRegisters& regs, int area) : regs(regs), saved(regs.clauseArea) {
    regs.clauseArea = static_cast<int16_t>(area);
  }
  ~ClauseAreaScope() { regs.clauseArea = saved; }
  StatementRegisters& regs;
  int16_t saved;
};

// A block run for an area other than the current one (the relation of a
// table another statement walks) binds its field names to that area's
// fields. They are dropped again afterwards, as leaving the area drops
// them, so that the same names in the program find the current area's
// fields.
struct OtherAreaBindings {
  OtherAreaBindings(Runtime& rt, int area)
      : rt(rt), area(area != rt.database.currentArea ? area : -1) {}
  ~OtherAreaBindings() {
    if (area >= 0) areaFieldsChanged(rt, area);
  }
  Runtime& rt;
  int area;
};

int runBlock(Runtime& rt, const CompiledBlock& block, int area, BlockValue& out) {
  OtherAreaBindings bindings(rt, area);
  ClauseAreaScope scope(rt.regs, area);
  StackEntry e{};
  EvaluateBlock(rt, block.data(), &e);
  out = blockValueFromEntry(e);
  return 0;
}

VariableRecord* findField(Runtime& rt, int area, const char* name) {
  WorkArea* w = workArea(rt.database, area);
  if (!w || area > kTargetArea) return nullptr;
  for (auto& f : w->fields)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

void refreshField(Runtime&, VariableRecord* field) { loadFieldValue(*field); }

int storeField(Runtime& rt, VariableRecord* field, const StackEntry& value) {
  WorkArea* w = workArea(rt.database, field->area);
  if (!w) return kErrTableIndexOrMemoNotOpen;
  return storeFieldValue(*w, *field, blockValueFromEntry(value));
}

int closeOneTable(Runtime& rt, int area) { return closeTable(rt.database, area); }

bool blocksSubProgram(Runtime& rt, int area) {
  WorkArea* w = workArea(rt.database, area);
  return w && (!w->relations.empty() || w->filter);
}

// Item 515: the block becomes the key code of the area's first index.
int storeFirstIndexKey(Runtime& rt, int area, const int16_t* block) {
  return installIndexKeyCode(rt, area, 1, block);
}

const char* memoText(Runtime& rt, VariableRecord* var, int* error) {
  WorkArea* w = workArea(rt.database, var->area);
  if (!w) {
    *error = kErrTableIndexOrMemoNotOpen;
    return nullptr;
  }
  std::string ignored;
  if (int err = memoValue(*w, *var, ignored)) {
    *error = err;
    return nullptr;
  }
  HeldMemo* held = heldMemo(*w, *var);
  return held ? held->bytes.c_str() : "";
}

const uint8_t* pictureData(Runtime& rt, VariableRecord* var, int* error) {
  WorkArea* w = workArea(rt.database, var->area);
  if (!w) {
    *error = kErrTableIndexOrMemoNotOpen;
    return nullptr;
  }
  std::string ignored;
  if (int err = pictureValue(*w, *var, ignored)) {
    *error = err;
    return nullptr;
  }
  HeldMemo* held = heldMemo(*w, *var);
  if (!held) {
    // Block 0: the field holds no picture, which is the null picture.
    *error = 0;
    return nullptr;
  }
  return reinterpret_cast<const uint8_t*>(held->bytes.data());
}

int aliasArea(Runtime& rt, const char* alias) { return findAreaByAlias(rt.database, alias); }

}  // namespace

WorkAreaSeam databaseSeam() {
  WorkAreaSeam seam;
  seam.findAreaByAlias = aliasArea;
  seam.storeIndexExpression = storeFirstIndexKey;
  seam.blocksSubProgram = blocksSubProgram;
  seam.findField = findField;
  seam.refreshField = refreshField;
  seam.storeField = storeField;
  seam.closeTable = closeOneTable;
  return seam;
}

ValueLoaders databaseValueLoaders() {
  ValueLoaders loaders;
  loaders.memoText = memoText;
  loaders.pictureData = pictureData;
  return loaders;
}

EngineHooks engineHooksFor(Runtime& rt) {
  EngineHooks hooks;
  hooks.evaluate = [&rt](const CompiledBlock& block, int area, BlockValue& out) {
    return runBlock(rt, block, area, out);
  };
  hooks.fieldsDropped = [&rt](int area) { areaFieldsChanged(rt, area); };
  hooks.recordNotice = [&rt](int area, int event) { ddeNotifyRecord(rt, area, event); };
  return hooks;
}

void closeTablesAndFiles(Runtime& rt) {
  closeAllTables(rt.database);
  fileCloseAll();
}

}  // namespace quorix
