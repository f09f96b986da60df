#include "statements/statement_support.h"

#include "statements/database_statements.h"
#include "core/instruction_set.h"
#include "db/os_error_map.h"
#include "db/work_area.h"
#include "db/file_layer.h"
#include "core/errors.h"
#include "core/termination.h"
#include "vm/statement_registers.h"

namespace quorix {

WorkArea& clauseTable() {
  WorkArea* w = workArea(gRegs.clauseArea);
  if (!w || gRegs.clauseArea > kTargetArea) raiseError(kErrTableIndexOrMemoNotOpen);
  return *w;
}

void raiseUnlessBoundary(const WorkArea& w, int result) {
  if (result == 0 || result == kErrEndOfFile || result == kErrBeginningOfFile) return;
  gLastError = result;
  raiseErrorWithText(w.fileName, result);
}

void raiseOnError(const WorkArea& w, int result) {
  if (result == 0) return;
  gLastError = result;
  raiseErrorWithText(w.fileName, result);
}

CompiledBlock copyBlock(const int16_t* block) {
  if (!block || block[0] != kOpBlock || block[1] < 1) return {};
  return CompiledBlock(block, block + block[1] + 2);
}

void registerDatabaseStatements() {
  static bool done = false;
  if (done) return;
  done = true;
  installDatabaseSeam();
  // Program end writes back pending records and stamps every table.
  addTerminationStep([] {
    closeAllTables();
    fileCloseAll();
  });
  registerAreaStatements();
  registerRecordStatements();
}

}  // namespace quorix
