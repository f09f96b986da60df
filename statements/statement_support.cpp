/*
 * Gives the database statement handlers their common steps: finding the table of the clause area,
 * turning result codes into raised errors, and reading field lists and scopes out of the statement
 * registers. Handlers such as UPDATE start with clauseTable, build their walk with
 * scopeFromRegisters and pass result codes through the raising functions.
 * registerDatabaseStatements installs the handlers family by family.
 */
#include "statements/statement_support.h"

#include "core/errors.h"
#include "core/instruction_set.h"
#include "db/os_error_map.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/file_statements.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

WorkArea& clauseTable(Runtime& rt) {
  WorkArea* w = workArea(rt.database, rt.regs.clauseArea);
  if (!w || rt.regs.clauseArea > kTargetArea) raiseError(kErrTableIndexOrMemoNotOpen);
  return *w;
}

void raiseUnlessBoundary(const WorkArea& w, int result) {
  if (result == 0 || result == kErrEndOfFile || result == kErrBeginningOfFile) return;
  setLastError(result);
  raiseErrorWithText(w.fileName, result);
}

void raiseOnError(const WorkArea& w, int result) {
  if (result == 0) return;
  setLastError(result);
  raiseErrorWithText(w.fileName, result);
}

CompiledBlock copyBlock(const int16_t* block) {
  // Word 1 counts the words after the two-word head, so a count of 3 copies 5 words. A null,
  // foreign or empty block gives an empty result.
  if (!block || block[0] != kOpBlock || block[1] < 1) return {};
  return CompiledBlock(block, block + block[1] + 2);
}

std::vector<int> listedFields(const Runtime& rt, const WorkArea& w) {
  std::vector<int> numbers;
  for (int i = 0; i < kListMax && rt.regs.variables[i]; ++i) {
    const VariableRecord* f = rt.regs.variables[i];
    const VariableRecord* first = w.fields.data();
    // The field number is an offset into w.fields, so the pointer must lie inside that array
    // before the subtraction.
    if (w.fields.empty() || f < first || f >= first + w.fields.size())
      raiseErrorWithText(f->name, kErrInvalidFieldName);
    numbers.push_back(static_cast<int>(f - first));
  }
  return numbers;
}

ScopeWalk scopeFromRegisters(const Runtime& rt) {
  ScopeWalk walk;
  walk.scope = rt.regs.wordRegister;
  // A negative count becomes 0 instead of a huge unsigned number.
  walk.count = rt.regs.numberA < 0 ? 0 : static_cast<uint32_t>(rt.regs.numberA);
  walk.forCondition = copyBlock(rt.regs.pending);
  walk.whileCondition = copyBlock(rt.regs.pending2);
  return walk;
}

void registerDatabaseStatements() {
  registerAreaStatements();
  registerRecordStatements();
  registerStructureStatements();
  registerFileStatements();
  registerIndexStatements();
  registerIndexKeyCodeStatement();
  registerBulkStatements();
  registerBulkCopyStatements();
  registerBrowseStatement();
}

}  // namespace quorix
