// JOIN WITH area TO file FOR condition [FIELDS list]: a new table with one
// record for every pair of records of the two areas that the condition
// accepts.
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/memo_text.h"
#include "db/open_files.h"
#include "db/table_structure.h"
#include "statements/bulk_registration.h"
#include "statements/scope_registers.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"

namespace quorix {

namespace {

// A field of the new table and where its values come from.
struct JoinedField {
  VariableRecord* source;
  FieldSpec spec;
};

bool listed(const std::vector<JoinedField>& fields, const char* name) {
  for (const JoinedField& f : fields)
    if (f.spec.name == name) return true;
  return false;
}

void addField(std::vector<JoinedField>& fields, VariableRecord& f) {
  if (listed(fields, f.name)) return;
  fields.push_back({&f, FieldSpec{f.name, fieldTypeLetter(f.type), f.width, f.decimals}});
}

// The FIELDS list, or every field of the current table and then those of
// the other whose names are not listed yet.
std::vector<JoinedField> joinedFields(Runtime& rt, WorkArea& current, WorkArea& other) {
  std::vector<JoinedField> fields;
  if (rt.regs.option1 > 0) {
    for (int i = 0; i < rt.regs.option1 && i < kListMax && rt.regs.variables[i]; ++i) {
      VariableRecord* v = rt.regs.variables[i];
      if (v->area != current.areaNumber && v->area != other.areaNumber)
        raiseErrorWithText(std::string(v->name) + " is not a field of either table",
                           kErrTypeMismatchOrArrayElement);
      addField(fields, *v);
    }
    return fields;
  }
  for (VariableRecord& f : current.fields) addField(fields, f);
  for (VariableRecord& f : other.fields) addField(fields, f);
  return fields;
}

bool conditionHolds(Runtime& rt, const CompiledBlock& condition) {
  StackEntry e{};
  EvaluateBlock(rt, condition.data(), &e);
  if (e.type != kTypeLogical) raiseError(kErrNotEvaluatedOrNotLogical);
  return e.integer != 0;
}

// One value of a pair into field i of the new table; memo texts and
// pictures are copied into its own memo file.
void copyField(Runtime& rt, VariableRecord& from, WorkArea& target, size_t i) {
  VariableRecord& to = target.fields[i];
  WorkArea& source = *workArea(rt.database, from.area);
  std::string data;
  switch (from.type) {
    case kTypeMemo:
      raiseOnError(source, memoValue(source, from, data));
      raiseOnError(target, storeMemoText(target, to, data.data(), data.size()));
      return;
    case kTypePicture:
      raiseOnError(source, pictureValue(source, from, data));
      if (!data.empty())
        raiseOnError(target, storePicture(target, to, reinterpret_cast<const uint8_t*>(data.data()),
                                          data.size()));
      return;
    default: {
      const std::string text = fieldText(from);
      putText(to, text.data(), text.size());
    }
  }
}

// Closes the new table however the statement ends.
struct TargetCloser {
  Database& db;
  ~TargetCloser() { closeTable(db, kTargetArea); }
};

int opJoin(Runtime& rt) {
  WorkArea& current = clauseTable(rt);
  WorkArea* other = workArea(rt.database, rt.regs.targetArea);
  if (!other || rt.regs.targetArea >= kUserAreas) raiseError(kErrTableIndexOrMemoNotOpen);
  if (other == &current) raiseError(kErrSameWorkAreaOrArray);
  const std::string name = rt.regs.fileName;
  // Creating the table over a file that an area has open (the source
  // itself, say) would empty it under that area's feet.
  if (isOpenFile(name)) raiseErrorWithText(name, kErrFileOpenInWorkArea);
  const CompiledBlock condition = copyBlock(rt.regs.pending);
  std::vector<JoinedField> fields = joinedFields(rt, current, *other);
  std::vector<FieldSpec> specs;
  for (const JoinedField& f : fields) specs.push_back(f.spec);
  if (int err = createTable(rt.database, kTargetArea, name, specs)) raiseErrorWithText(name, err);
  TargetCloser closer{rt.database};
  WorkArea& target = *workArea(rt.database, kTargetArea);
  ScopeWalk all;
  all.scope = kScopeAll;
  walkRecords(current, all, [&] {
    ScopeWalk inner;
    inner.scope = kScopeAll;
    int r = firstInScope(*other, inner);
    while (r == 0) {
      if (conditionHolds(rt, condition)) {
        raiseOnError(target, appendBlank(target));
        for (size_t i = 0; i < fields.size(); ++i) copyField(rt, *fields[i].source, target, i);
        target.changeFlags |= kRecordChanged;
      }
      r = nextInScope(*other, inner);
    }
    if (r != kErrEndOfFile) raiseOnError(*other, r);
  });
  if (int err = closeTable(rt.database, kTargetArea)) raiseErrorWithText(name, err);
  return 0;
}

}  // namespace

void registerJoinStatement() { setStatementHandler(kStmtJoin, opJoin); }

}  // namespace quorix
