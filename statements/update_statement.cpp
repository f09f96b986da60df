// UPDATE ON key FROM area REPLACE field WITH value [, ...] [RANDOM]: the
// records of another area change the records of the current one that
// carry the same key.
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/index_seek.h"
#include "statements/bulk_registration.h"
#include "statements/scope_registers.h"
#include "vm/dispatcher.h"

namespace quorix {

namespace {

VariableRecord* fieldNamed(WorkArea& w, const std::string& name) {
  for (VariableRecord& f : w.fields)
    if (name == f.name) return &f;
  return nullptr;
}

// Key fields may be padded with blanks to different widths; without the trim "AB  " and "AB" would
// be different keys.
std::string trimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Below 0, 0 or above 0 as the current key is smaller, equal or larger.
int compareKeys(const VariableRecord& a, const VariableRecord& b) {
  // Only the type of a is looked at, since opUpdate has already refused keys of different types.
  switch (a.type) {
    case kTypeNumeric: {
      const double x = fieldNumber(a), y = fieldNumber(b);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case kTypeDate: {
      const int32_t x = fieldDate(a), y = fieldDate(b);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    // False sorts before true: 0 - 1 gives -1.
    case kTypeLogical: return static_cast<int>(fieldLogical(a)) - static_cast<int>(fieldLogical(b));
    default: return trimmedRight(fieldText(a)).compare(trimmedRight(fieldText(b)));
  }
}

BlockValue keyValue(const VariableRecord& f) {
  BlockValue v;
  v.type = f.type;
  switch (f.type) {
    case kTypeNumeric: v.number = fieldNumber(f); break;
    case kTypeDate: v.date = fieldDate(f); break;
    case kTypeLogical: v.logical = fieldLogical(f); break;
    // Other types are sought as Character, with the text as fieldText gives it, not trimmed as in
    // compareKeys.
    default: v.type = kTypeCharacter; v.text = fieldText(f);
  }
  return v;
}

void replaceAll(Runtime& rt) {
  for (int i = 0; i < kListMax && rt.regs.variables[i]; ++i)
    storeReplacement(rt, *rt.regs.variables[i], rt.regs.expressions[i]);
}

int opUpdate(Runtime& rt) {
  WorkArea& current = clauseTable(rt);
  WorkArea* other = workArea(rt.database, rt.regs.targetArea);
  if (!other || rt.regs.targetArea >= kUserAreas) raiseError(kErrTableIndexOrMemoNotOpen);
  // The two sides need separate record positions, which one work area cannot give.
  if (other == &current) raiseError(kErrSameWorkAreaOrArray);
  const std::string keyName = trimmedRight(rt.regs.text1);
  VariableRecord* key = fieldNamed(current, keyName);
  VariableRecord* otherKey = fieldNamed(*other, keyName);
  if (!key || !otherKey || key->type != otherKey->type)
    raiseErrorWithText(keyName, kErrUpdateKeyFieldMismatch);
  ScopeWalk walk = scopeFromRegisters(rt);
  ScopeWalk from;
  from.scope = kScopeAll;
  if (rt.regs.option1 & kOptionRandom) {
    // Each record of the other area finds its partner through the index.
    walkRecords(*other, from, [&] {
      // The seek positions the current table, so replaceAll stores into the partner it found. End
      // of file means that there is no partner, and the other table's record is passed over.
      const int r = seekRecord(current, keyValue(*otherKey), false);
      if (r == 0)
        replaceAll(rt);
      else if (r != kErrEndOfFile)
        raiseOnError(current, r);
    });
    return 0;
  }
  // Both tables in key order: the smaller key moves on.
  raiseUnlessBoundary(*other, goTop(*other));
  int mine = firstInScope(current, walk);
  int theirs = boundaryState(*other);
  while (mine == 0 && theirs == 0) {
    const int c = compareKeys(*key, *otherKey);
    // Only the other table moves after a match, so several of its records can change one current
    // record. With current keys 1, 2, 2 and other keys 2, 2, 3, the 1 is passed, the first 2 is
    // replaced twice, and the second 2 meets the 3 and stays as it was.
    if (c == 0) {
      replaceAll(rt);
      theirs = skipForward(*other);
    } else if (c < 0) {
      mine = nextInScope(current, walk);
    } else {
      theirs = skipForward(*other);
    }
  }
  // Running out of records on either side is the normal end; other codes are raised with the name
  // of the table they came from.
  if (mine != 0 && mine != kErrEndOfFile) raiseOnError(current, mine);
  if (theirs != 0 && theirs != kErrEndOfFile) raiseOnError(*other, theirs);
  return 0;
}

}  // namespace

void registerUpdateStatement() { setStatementHandler(kStmtUpdate, opUpdate); }

}  // namespace quorix
