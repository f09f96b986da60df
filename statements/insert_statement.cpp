// INSERT [BLANK] [BEFORE]: a blank record put into the table's physical
// order. The records from the place on move one record down, by record
// number (not by the index order, which would pass over deleted and
// filtered records and mix the order up), then the indexes are made anew.
#include <cstdint>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/table_io.h"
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

// Moves records last..place one record down; the record at `place` is
// then blank. The caller has appended the record after `last`.
int shiftDown(WorkArea& w, uint32_t place, uint32_t last) {
  for (uint32_t n = last; n >= place && n > 0; --n) {
    if (int err = readRecordBytes(w, n)) return err == kErrEndOfFile ? kErrFileReadError : err;
    if (int err = writeRecordBytes(w, n + 1)) return err;
  }
  if (place > last) return 0;
  blankRecord(w);
  return writeRecordBytes(w, place);
}

void insertBlank(Runtime& rt, WorkArea& w) {
  const bool before = rt.regs.option1 & kOptionBefore;
  TableFileLock lock(w);
  raiseOnError(w, leaveRecord(w));
  raiseOnError(w, refreshRecordCount(w));
  const uint32_t last = w.recordCount;
  uint32_t place = w.eof || w.recordNumber == 0 ? last + 1 : w.recordNumber;
  if (!before && place <= last) ++place;
  raiseOnError(w, appendBlank(w));
  raiseOnError(w, flushRecord(w, true));
  if (int err = shiftDown(w, place, last)) raiseErrorWithText(w.fileName, err);
  if (!w.indexes.empty()) rebuildAreaIndexes(rt, w);
  raiseOnError(w, gotoRecord(w, place));
}

int opInsertBlank(Runtime& rt) {
  insertBlank(rt, clauseTable(rt));
  return 0;
}

// INSERT [BEFORE]: the blank record, then the record editor on it.
int opInsert(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  insertBlank(rt, w);
  runRecordEditor(rt, w, {});
  return 0;
}

}  // namespace

void registerInsertStatement() {
  setStatementHandler(kStmtInsertBlank, opInsertBlank);
  setStatementHandler(kStmtInsert, opInsert);
}

}  // namespace quorix
