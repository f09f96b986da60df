// PACK, ZAP, COPY STRUCTURE [EXTENDED] and CREATE FROM: the statements that
// rewrite the current table or make a new one from a structure.
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_copy.h"
#include "db/open_files.h"
#include "db/table_header.h"
#include "db/table_rewrite.h"
#include "db/table_structure.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/record_editor.h"
#include "statements/statement_support.h"
#include "statements/structure_statements.h"
#include "statements/table_file_lock.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

constexpr const char* kStructureTemplate = "s$ext.dat";

// PACK and ZAP need a table: 81 without one.
WorkArea& rewrittenTable(Runtime& rt) {
  WorkArea* w = workArea(rt.database, rt.regs.clauseArea);
  if (!w || rt.regs.clauseArea > kTargetArea) raiseError(kErrNoTableForOperation);
  return *w;
}

// The engine's second table is closed however the statement ends.
struct TargetAreaGuard {
  explicit TargetAreaGuard(Database& db) : db(db) {}
  ~TargetAreaGuard() { closeTable(db, kTargetArea); }
  Database& db;
};

void goTopAfterRewrite(WorkArea& w) {
  const int r = goTop(w);
  if (r != kErrEndOfFile && r != kErrBeginningOfFile) raiseOnError(w, r);
}

// Both statements end with the table's indexes made anew from what it
// now holds; ZAP (and PACK of nothing but deleted records) also empties
// the memo file.
void rewriteAndReindex(Runtime& rt, WorkArea& w, bool keepNone) {
  TableFileLock lock(w);
  raiseOnError(w, refreshRecordCount(w));
  if (!keepNone && w.recordCount == 0) return;
  if (int err = rewriteTable(w, keepNone)) raiseErrorWithText(w.fileName, err);
  if (w.recordCount == 0) {
    if (int err = emptyMemoFile(w)) raiseErrorWithText(w.fileName, err);
  }
  rebuildAreaIndexes(rt, w);
  goTopAfterRewrite(w);
}

int opPack(Runtime& rt) {
  rewriteAndReindex(rt, rewrittenTable(rt), false);
  return 0;
}

int opZap(Runtime& rt) {
  rewriteAndReindex(rt, rewrittenTable(rt), true);
  return 0;
}

// A new table is never made over one the program has open: that would
// cut the open table short under its own work area.
void refuseOpenTarget(const std::string& name) {
  if (isOpenFile(name)) raiseErrorWithText(name, kErrFileOpenInWorkArea);
}

// COPY STRUCTURE TO name [FIELDS list]: the list, when given, is the
// field names in text register 1, separated by commas.
int opCopyStructure(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  std::vector<FieldSpec> specs;
  if (rt.regs.option1 & kOptionFieldList) {
    if (int err = chosenFieldSpecs(w, rt.regs.text1, specs)) raiseErrorWithText(rt.regs.text1, err);
  } else {
    specs = fieldSpecsOf(w);
  }
  const std::string name = rt.regs.fileName;
  refuseOpenTarget(name);
  TargetAreaGuard close(rt.database);
  if (int err = createTable(rt.database, kTargetArea, name, specs)) raiseErrorWithText(name, err);
  return 0;
}

std::string structureTemplatePath() {
  for (const std::string& dir : {std::string(), systemDirectory(), startupDirectory()}) {
    std::string path = resolveCaseInsensitive(dir + kStructureTemplate);
    if (fileExists(path)) return path;
  }
  raiseErrorWithText(kStructureTemplate, kErrFileNotOpenedOrCreated);
}

// COPY STRUCTURE EXTENDED TO name: the structure template copied to the
// name, one record per field of the current table.
int opCopyStructureExtended(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const std::string name = rt.regs.fileName;
  const std::string source = structureTemplatePath();
  if (int err = copyFile(source, name)) raiseErrorWithText(name, err);
  TargetAreaGuard close(rt.database);
  if (int err = openTable(rt.database, kTargetArea, name)) raiseErrorWithText(name, err);
  WorkArea& t = *workArea(rt.database, kTargetArea);
  if (t.fieldCount() < 4) raiseErrorWithText(source, kErrWrongTypeOrWidth);
  for (const FieldSpec& s : fieldSpecsOf(w)) {
    raiseOnError(t, appendBlank(t));
    const std::string texts[4] = {s.name, std::string(1, s.typeLetter), std::to_string(s.width),
                                  std::to_string(s.decimals)};
    for (int i = 0; i < 4; ++i) {
      BlockValue v;
      v.type = kTypeCharacter;
      v.text = texts[i];
      raiseOnError(t, storeFieldValue(t, t.fields[i], v));
    }
  }
  raiseOnError(t, leaveRecord(t));
  return 0;
}

// CREATE name FROM structure-table: the second file name register holds
// the structure table, the file name register the new table. Every row is
// checked before anything is written.
int opCreateFrom(Runtime& rt) {
  Database& db = rt.database;
  const int area = rt.regs.clauseArea;
  const std::string from = rt.regs.fileName2;
  const std::string name = rt.regs.fileName;
  if (area < 0 || area >= kUserAreas) raiseError(kErrInvalidWorkArea);
  if (int err = openTable(db, area, from)) raiseErrorWithText(from, err);
  struct AreaGuard {
    Database& db;
    int area;
    ~AreaGuard() { closeTable(db, area); }
  } closeStructure{db, area};
  WorkArea& s = *workArea(db, area);
  if (s.recordCount == 0) raiseErrorWithText(from, kErrKeyNotFoundOrEmpty);
  std::vector<FieldSpec> specs;
  std::string badRow;
  if (int err = specsFromStructureTable(s, specs, badRow)) raiseErrorWithText(badRow, err);
  refuseOpenTarget(name);
  TargetAreaGuard close(db);
  if (int err = createTable(db, kTargetArea, name, specs)) raiseErrorWithText(name, err);
  return 0;
}

}  // namespace

void registerStructureStatements() {
  setStatementHandler(kStmtPack, opPack);
  setStatementHandler(kStmtZap, opZap);
  setStatementHandler(kStmtCopyStructure, opCopyStructure);
  setStatementHandler(kStmtCopyStructureExtended, opCopyStructureExtended);
  setStatementHandler(kStmtCreateFrom, opCreateFrom);
  registerInsertStatement();
  registerRecordEditor();
  registerTemplateMerge();
}

}  // namespace quorix
