// Statements that open, select, position and close work areas.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/engine_notices.h"
#include "db/file_layer.h"
#include "db/index_file.h"
#include "db/index_seek.h"
#include "db/lock_state.h"
#include "db/os_error_map.h"
#include "db/path_case.h"
#include "db/table_io.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/statement_support.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix {

namespace {

constexpr int kFallbackArea = 8;  // SELECT of an area that does not exist

// Whether `name` is the table open in `w`, however the two names spell it.
// The open file itself is compared, since a relative name the area kept
// may name another file once the current directory has changed.
bool isOpenAs(const WorkArea& w, const std::string& name) {
  struct stat open {
  }, named{};
  const FileEntry* entry = fileEntry(w.tableFile);
  if (entry && fstat(entry->handle, &open) == 0) {
    if (stat(resolvePathCase(name).c_str(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
  }
  char ra[PATH_MAX], rb[PATH_MAX];
  if (realpath(resolvePathCase(w.fileName).c_str(), ra) &&
      realpath(resolvePathCase(name).c_str(), rb))
    return std::strcmp(ra, rb) == 0;
  return w.fileName == name;
}

// GO TOP as the statement of its own: end of file and beginning of file
// are ordinary outcomes; every other failure is raised instead of being
// taken for success.
int goTopRaising(WorkArea& w) {
  int r = goTop(w);
  if (r == 0 || r == kErrEndOfFile || r == kErrBeginningOfFile) return 0;
  if (r == kErrNotFoundOrRenameFailed && !w.indexes.empty()) {
    w.indexes.clear();
    raiseErrorWithText(w.fileName, kErrIndexNonFieldOrPastTable);
  }
  // A damaged index is named, not its table.
  if (IndexFile* index = controllingIndexFile(w); index && r == kErrInvalidIndexFile80)
    raiseErrorWithText(index->path(), r);
  raiseErrorWithText(w.fileName, r);
}

int opGoTop(Runtime& rt) {
  goTopRaising(clauseTable(rt));
  return 0;
}

// GO: option word 1 is 1 for TOP, 2 for BOTTOM, 3 for GO alone (re-read
// the current record); otherwise the record number is in register A.
int opGo(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  switch (rt.regs.option1) {
    case kGoTop: goTopRaising(w); return 0;
    case kGoBottom: raiseUnlessBoundary(w, goBottom(w)); return 0;
    case kGoReread:
      if (w.appendPending) {
        raiseUnlessBoundary(w, cancelAppend(w));
        raiseUnlessBoundary(w, goBottom(w));
      } else if (w.recordNumber >= 1 && w.recordNumber <= w.recordCount) {
        raiseUnlessBoundary(w, gotoRecord(w, w.recordNumber));
      }
      return 0;
    default: break;
  }
  int32_t n = rt.regs.numberA;
  if (w.appendPending) raiseUnlessBoundary(w, leaveRecord(w));
  if (n < 1 || static_cast<uint32_t>(n) > w.recordCount)
    raiseErrorWithText(w.fileName, kErrNotFoundOrRenameFailed);
  raiseUnlessBoundary(w, gotoRecord(w, static_cast<uint32_t>(n)));
  return 0;
}

int opSkip(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  raiseUnlessBoundary(w, skip(w, rt.regs.numberB));
  return 0;
}

void applyAlias(const StatementRegisters& regs, WorkArea& w) {
  if (!(regs.option1 & kOptionAlias) || !regs.text1[0]) return;
  size_t n = 0;
  for (const char* p = regs.text1; *p && n < kAliasMax; ++p)
    if (*p != ' ') w.alias[n++] = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  w.alias[n] = 0;
}

// USE name [ALIAS alias]: the file name register holds the table's path;
// option word 1 bit 0 says that text register 1 holds an alias.
int opUse(Runtime& rt) {
  int area = rt.regs.clauseArea;
  if (area < 0 || area > kTargetArea) raiseError(kErrAliasOrAreaNotFound);
  std::string name = rt.regs.fileName;
  noteOpenOrAppendOutcome(rt.database, 0);
  if (WorkArea* w = workArea(rt.database, area); w && isOpenAs(*w, name)) {
    int err = leaveRecord(*w);
    noteOpenOrAppendOutcome(rt.database, err);
    raiseOnError(*w, err);
    w->indexes.clear();
    w->relations.clear();
    w->filter.reset();
    applyAlias(rt.regs, *w);
    return 0;
  }
  // A table open in two areas has two record buffers that overwrite each
  // other's changes; refuse it whether or not this area is empty.
  for (int other = 0; other < kUserAreas; ++other)
    if (other != area)
      if (WorkArea* o = workArea(rt.database, other); o && isOpenAs(*o, name))
        raiseErrorWithText(name, kErrFileOpenInWorkArea);
  if (workArea(rt.database, area)) {
    int err = closeTable(rt.database, area);
    noteOpenOrAppendOutcome(rt.database, err);
    if (err) raiseErrorWithText(name, err);
  }
  if (int err = openTable(rt.database, area, name)) {
    noteOpenOrAppendOutcome(rt.database, err);
    setLastError(err);
    raiseErrorWithText(rt.database.openFailure.empty() ? name : rt.database.openFailure, err);
  }
  applyAlias(rt.regs, *workArea(rt.database, area));
  // Its fields now come before memory variables of their names.
  areaFieldsChanged(rt, area);
  return 0;
}

int opUseClose(Runtime& rt) {
  int area = rt.regs.clauseArea;
  WorkArea* w = workArea(rt.database, area);
  if (!w) return 0;
  std::string name = w->fileName;
  if (int err = closeTable(rt.database, area)) raiseErrorWithText(name, err);
  return 0;
}

int opCloseDatabases(Runtime& rt) {
  int first = 0;
  std::string firstName;
  for (int area = 0; area < kUserAreas; ++area) {
    WorkArea* w = workArea(rt.database, area);
    if (!w) continue;
    std::string name = w->fileName;
    if (int err = closeTable(rt.database, area); err && !first) {
      first = err;
      firstName = name;
    }
  }
  if (first) raiseErrorWithText(firstName, first);
  return 0;
}

int opSelect(Runtime& rt) {
  int area = rt.regs.targetArea;
  if (area < 0 || area > kTargetArea) area = kFallbackArea;
  if (rt.database.currentArea != area) notifyFieldsDropped(rt.database, rt.database.currentArea);
  rt.database.currentArea = area;
  rt.regs.defaultArea = static_cast<int16_t>(area);
  rt.regs.clauseArea = static_cast<int16_t>(area);
  return 0;
}

// SET FILTER TO: the pending expression is the condition (none: no
// filter); with option bit kFilterKeyed and an index open, the second
// pending expression is a key that makes the filter keyed.
int opSetFilter(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  if (!rt.regs.pending) {
    setFilter(w, nullptr);
  } else {
    auto filter = std::make_unique<TableFilter>();
    filter->condition = copyBlock(rt.regs.pending);
    if ((rt.regs.option1 & kFilterKeyed) && rt.regs.pending2 && !w.indexes.empty()) {
      filter->kind = 1;
      filter->key = copyBlock(rt.regs.pending2);
    }
    setFilter(w, std::move(filter));
  }
  goTopRaising(w);
  return 0;
}

// SET RELATION TO expression INTO area: the pending expression and the
// target area. A Character value is sought in the child's index; a number
// is the child's record number.
int opSetRelation(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  int child = rt.regs.targetArea;
  if (child < 0 || child > kTargetArea) raiseError(kErrAliasOrAreaNotFound);
  if (child == w.areaNumber) raiseError(kErrSameWorkAreaOrArray);
  if (!workArea(rt.database, child)) raiseError(kErrTableIndexOrMemoNotOpen);
  CompiledBlock expression = copyBlock(rt.regs.pending);
  BlockValue value;
  evaluateBlock(rt.database, expression, w.areaNumber, value);
  bool keyed = value.type == kTypeCharacter;
  if (int err = setRelation(w, child, expression, value.type, keyed)) raiseError(err);
  if (!w.bof && !w.eof) followRelations(w);
  return 0;
}

int opClearRelations(Runtime& rt) {
  clearRelations(clauseTable(rt));
  return 0;
}

// COMMIT / FLUSH: the record goes to the file and the header is stamped;
// end and beginning of file are errors here.
int opCommit(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  raiseOnError(w, flushRecord(w, true));
  return 0;
}

int opDropAppend(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  raiseUnlessBoundary(w, cancelAppend(w));
  return 0;
}

}  // namespace

void goTopOrRaise(WorkArea& w) { goTopRaising(w); }

void registerAreaStatements() {
  setStatementHandler(kStmtGoTop, opGoTop);
  setStatementHandler(kStmtSkip, opSkip);
  setStatementHandler(kStmtSetFilter, opSetFilter);
  setStatementHandler(kStmtSetRelation, opSetRelation);
  setStatementHandler(kStmtUseClose, opUseClose);
  setStatementHandler(kStmtSelect, opSelect);
  setStatementHandler(kStmtDropAppend, opDropAppend);
  setStatementHandler(kStmtUse, opUse);
  setStatementHandler(kStmtClearRelations, opClearRelations);
  setStatementHandler(kStmtGo, opGo);
  setStatementHandler(kStmtCloseDatabases, opCloseDatabases);
  setStatementHandler(kStmtCommit, opCommit);
}

}  // namespace quorix
