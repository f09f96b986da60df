// COPY TO and APPEND FROM (tables and text files), SORT and TOTAL: the
// statements that write the records of a scope into another file.
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/progress.h"
#include "db/record_copy.h"
#include "db/scope_walk.h"
#include "db/table_sort.h"
#include "db/table_total.h"
#include "db/text_transfer.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/statement_support.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

// A statement that creates its target over a file some area has open
// would pull that table from under it.
void refuseOpenTarget(const Runtime& rt, const char* name) {
  if (areaHoldingFile(rt.database, name) >= 0) raiseErrorWithText(name, kErrFileOpenInWorkArea);
}

// Closes the engine's target area however the statement ends.
struct TargetArea {
  explicit TargetArea(Database& db) : db(db) {}
  ~TargetArea() {
    if (open) closeTable(db, kTargetArea);
  }
  WorkArea& area() { return *workArea(db, kTargetArea); }
  Database& db;
  bool open = false;
};

void createTarget(Runtime& rt, TargetArea& target, const WorkArea& source,
                  const std::vector<FieldSpec>& specs) {
  const std::string name = rt.regs.fileName;
  int err = createTable(rt.database, kTargetArea, name, specs);
  if (err) {
    raiseOnError(source, err == kErrFileNotCreatedOrOpened ? kErrFileNotOpenedOrCreated : err);
  }
  target.open = true;
  raiseOnError(target.area(), beginBulkOutput(target.area()));
}

// Ends a statement that wrote into the target: the target's error (its
// last record) first, then the walk's.
void finishTarget(TargetArea& target, const WorkArea& source, int result) {
  if (target.open) {
    target.open = false;
    const std::string name = target.area().fileName;
    int ended = endBulkOutput(target.area());
    int closed = closeTable(target.db, kTargetArea);
    if (closed == 0) closed = ended;
    if (result == 0 && closed != 0) raiseErrorWithText(name, closed);
  }
  raiseOnError(source, result);
}

int copyWalk(WorkArea& from, WorkArea& to, ScopeWalk& walk, const std::vector<int>& only) {
  const bool whole = only.empty() && sameRecordLayout(from, to);
  ProgressTicker progress(from.recordCount);
  int r = firstInScope(from, walk);
  while (r == 0 && !from.eof) {
    if (int err = appendRecordCopy(from, to, whole, only)) return err;
    progress.tick();
    r = nextInScope(from, walk);
  }
  if (r != 0 && r != kErrEndOfFile) return r;
  return flushRecord(to, true);
}

// COPY TO file [scope] [FIELDS list]: a new table with the listed fields,
// or the table of the area that has the file open; never the current
// table's own file, which would grow under its own walk.
int opCopyTo(Runtime& rt) {
  WorkArea& source = clauseTable(rt);
  const std::vector<int> fields = listedFields(rt, source);
  ScopeWalk walk = scopeFromRegisters(rt);
  const char* name = rt.regs.fileName;
  const int holder = areaHoldingFile(rt.database, name);
  if (holder == source.areaNumber) raiseErrorWithText(name, kErrFileOpenInWorkArea);
  if (holder >= 0) {
    WorkArea& to = *workArea(rt.database, holder);
    raiseOnError(to, copyWalk(source, to, walk, {}));
    return 0;
  }
  TargetArea target(rt.database);
  createTarget(rt, target, source, fieldSpecsOf(source, fields));
  finishTarget(target, source, copyWalk(source, target.area(), walk, {}));
  return 0;
}

// APPEND FROM file [scope] [FIELDS list]: the records of another table
// (opened here unless an area has it open) added to the current one.
int opAppendFrom(Runtime& rt) {
  WorkArea& to = clauseTable(rt);
  const std::vector<int> fields = listedFields(rt, to);
  ScopeWalk walk = scopeFromRegisters(rt);
  const char* name = rt.regs.fileName;
  const int holder = areaHoldingFile(rt.database, name);
  if (holder == to.areaNumber) raiseErrorWithText(name, kErrFileOpenInWorkArea);
  if (holder >= 0) {
    raiseOnError(to, copyWalk(*workArea(rt.database, holder), to, walk, fields));
    return 0;
  }
  TargetArea source(rt.database);
  if (int err = openTable(rt.database, kTargetArea, name)) raiseErrorWithText(name, err);
  source.open = true;
  int result = copyWalk(source.area(), to, walk, fields);
  source.open = false;
  closeTable(rt.database, kTargetArea);
  raiseOnError(to, result);
  return 0;
}

TextLayout layoutOf(const Runtime& rt) {
  if (rt.regs.option1 == kTextLayoutSdf) return TextLayout::kSdf;
  if (rt.regs.option1 == kTextLayoutDelimited) return TextLayout::kDelimited;
  raiseError(kErrVariantOrLayoutNotSupported);
}

// The text file's name goes with the error of a file that could not be
// opened or made; other errors are the table's.
void raiseTextFileError(const Runtime& rt, const WorkArea& w, int err) {
  if (err == kErrFileNotOpenedOrCreated) raiseErrorWithText(rt.regs.fileName, err);
  raiseOnError(w, err);
}

// COPY TO file SDF | DELIMITED [WITH c] [scope] [FIELDS list].
int opCopyToText(Runtime& rt) {
  WorkArea& source = clauseTable(rt);
  const std::vector<int> fields = listedFields(rt, source);
  ScopeWalk walk = scopeFromRegisters(rt);
  const TextLayout layout = layoutOf(rt);
  const char delimiter = static_cast<char>(rt.regs.option2 ? rt.regs.option2 : '"');
  raiseTextFileError(rt, source,
                     exportRecords(source, walk, rt.regs.fileName, fields, layout, delimiter));
  return 0;
}

// APPEND FROM file SDF | DELIMITED: one record per line of the file.
int opAppendFromText(Runtime& rt) {
  WorkArea& to = clauseTable(rt);
  const std::vector<int> fields = listedFields(rt, to);
  const TextLayout layout = layoutOf(rt);
  raiseTextFileError(rt, to, importRecords(to, rt.regs.fileName, layout, fields));
  return 0;
}

// SORT TO file ON fields [scope]: text register 2 holds a digit of flags
// per field (1 descending, 2 without regard to case).
int opSort(Runtime& rt) {
  WorkArea& source = clauseTable(rt);
  const std::vector<int> fields = listedFields(rt, source);
  ScopeWalk walk = scopeFromRegisters(rt);
  std::vector<SortKey> keys;
  const std::string flags = rt.regs.text2;
  for (size_t i = 0; i < fields.size(); ++i) {
    const int f = i < flags.size() ? flags[i] - '0' : 0;
    keys.push_back({fields[i], (f & 1) != 0, (f & 2) != 0});
  }
  raiseOnError(source, checkSortKeys(source, keys));
  refuseOpenTarget(rt, rt.regs.fileName);
  TargetArea target(rt.database);
  createTarget(rt, target, source, fieldSpecsOf(source, {}));
  finishTarget(target, source, sortRecords(source, target.area(), keys, walk));
  return 0;
}

// TOTAL ON key TO file [FIELDS list] [scope]: the key is the first entry
// of the expression list.
int opTotal(Runtime& rt) {
  WorkArea& source = clauseTable(rt);
  std::vector<int> fields = listedFields(rt, source);
  if (fields.empty())
    for (int i = 0; i < source.fieldCount(); ++i) fields.push_back(i);
  ScopeWalk walk = scopeFromRegisters(rt);
  const CompiledBlock key = copyBlock(rt.regs.expressions[0].block);
  if (key.empty()) raiseError(kErrMalformedCodeOrMissing);
  refuseOpenTarget(rt, rt.regs.fileName);
  TargetArea target(rt.database);
  createTarget(rt, target, source, fieldSpecsOf(source, {}));
  finishTarget(target, source, totalRecords(source, target.area(), key, fields, walk));
  return 0;
}

}  // namespace

void registerBulkCopyStatements() {
  setStatementHandler(kStmtCopyTo, opCopyTo);
  setStatementHandler(kStmtAppendFrom, opAppendFrom);
  setStatementHandler(kStmtCopyToText, opCopyToText);
  setStatementHandler(kStmtAppendFromText, opAppendFromText);
  setStatementHandler(kStmtSort, opSort);
  setStatementHandler(kStmtTotal, opTotal);
}

}  // namespace quorix
