// Connects the engine to the interpreter: field lookup and stores, memo
// and picture values, expression evaluation for filters and relations,
// date texts, and the unbinding of fields when an area closes.
#include <cstring>
#include <string>

#include "statements/database_statements.h"
#include "core/error_numbers.h"
#include "db/engine_notices.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/work_area.h"
#include "core/dates.h"
#include "vm/evaluate_block.h"
#include "vm/variable_values.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

// Blocks run with the area they belong to as the clause area, so that
// their field names find that area's fields; restored however the
// evaluation ends.
struct ClauseAreaScope {
  explicit ClauseAreaScope(int area) : saved(gRegs.clauseArea) {
    gRegs.clauseArea = static_cast<int16_t>(area);
  }
  ~ClauseAreaScope() { gRegs.clauseArea = saved; }
  int16_t saved;
};

int runBlock(const CompiledBlock& block, int area, BlockValue& out) {
  ClauseAreaScope scope(area);
  StackEntry e{};
  EvaluateBlock(block.data(), &e);
  out = blockValueFromEntry(e);
  return 0;
}

VariableRecord* findField(int area, const char* name) {
  WorkArea* w = workArea(area);
  if (!w || area > kTargetArea) return nullptr;
  for (auto& f : w->fields)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

void refreshField(VariableRecord* field) { loadFieldValue(*field); }

int storeField(VariableRecord* field, const StackEntry& value) {
  WorkArea* w = workArea(field->area);
  if (!w) return kErrTableIndexOrMemoNotOpen;
  return storeFieldValue(*w, *field, blockValueFromEntry(value));
}

int closeOneTable(int area) { return closeTable(area); }

void closeEverything() {
  closeAllTables();
  fileCloseAll();
}

bool blocksSubProgram(int area) {
  WorkArea* w = workArea(area);
  return w && (!w->relations.empty() || w->filter);
}

int noIndexExpression(int area, const int16_t*) {
  WorkArea* w = workArea(area);
  if (!w) return kErrTableIndexOrMemoNotOpen;
  return kErrNoIndexOpen;
}

const char* memoText(VariableRecord* var, int* error) {
  WorkArea* w = workArea(var->area);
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

const uint8_t* pictureData(VariableRecord* var, int* error) {
  WorkArea* w = workArea(var->area);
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
    *error = kErrMemoFieldOrBlockError;
    return nullptr;
  }
  return reinterpret_cast<const uint8_t*>(held->bytes.data());
}

std::string dateText(int32_t day) {
  char text[kDateTextMax];
  dateToText(day, text);
  return text;
}

int dateFromCharacter(const std::string& text, int32_t& day) {
  return dateFromText(text.c_str(), &day) ? 0 : kErrInvalidDate;
}

int aliasArea(const char* alias) { return findAreaByAlias(alias); }

}  // namespace

BlockValue blockValueFromEntry(const StackEntry& e) {
  BlockValue v;
  v.type = e.type;
  switch (e.type) {
    case kTypeInteger:
      v.number = e.integer;
      break;
    case kTypeLogical:
      v.logical = e.integer != 0;
      break;
    case kTypeDate:
      v.date = e.date;
      break;
    case kTypeNumeric:
      v.number = e.numeric;
      break;
    case kTypeCharacter:
    case kTypeMemo:
      v.text = e.text ? e.text : "";
      break;
    case kTypePicture:
      if (e.picture) {
        size_t length = e.picture[0] | static_cast<size_t>(e.picture[1]) << 8;
        v.text.assign(reinterpret_cast<const char*>(e.picture), length);
      }
      break;
    default:
      break;
  }
  return v;
}

void installDatabaseSeam() {
  gWorkAreaSeam.findAreaByAlias = aliasArea;
  gWorkAreaSeam.storeIndexExpression = noIndexExpression;
  gWorkAreaSeam.closeAll = closeEverything;
  gWorkAreaSeam.blocksSubProgram = blocksSubProgram;
  gWorkAreaSeam.findField = findField;
  gWorkAreaSeam.refreshField = refreshField;
  gWorkAreaSeam.storeField = storeField;
  gWorkAreaSeam.closeTable = closeOneTable;
  gValueLoaders.memoText = memoText;
  gValueLoaders.pictureData = pictureData;
  setBlockEvaluator(runBlock);
  setFieldsDroppedNotice(unbindFieldsOfArea);
  setDateTextHooks(dateText, dateFromCharacter);
}

}  // namespace quorix
