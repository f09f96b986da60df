// A key compiled with the program put in place of an open index's own key
// code (item 515, and opcode 182 which then goes to the top). The file,
// its key text and its entries are not touched: from then on the keys of
// appended and changed records, and of GO's positioning, come from the
// installed code.
#include <cstddef>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "db/index_file.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/statement_support.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

int installIndexKeyCode(Runtime& rt, int area, int n, const int16_t* block) {
  WorkArea* w = area >= 0 && area <= kTargetArea ? workArea(rt.database, area) : nullptr;
  if (!w) return kErrTableIndexOrMemoNotOpen;
  // 0 and 1 both name the first index of the list.
  const size_t position = n <= 1 ? 0 : static_cast<size_t>(n - 1);
  if (n < 0 || position >= w->indexes.size()) return kErrNoIndexOpen;
  auto* index = dynamic_cast<IndexFile*>(w->indexes[position].get());
  if (!index) return kErrNoIndexOpen;
  // The whole block is kept: cut to a fixed slot it would no longer end
  // where its code does.
  index->setKeyCode(copyBlock(block));
  return 0;
}

namespace {

// Opcode 182: the pending expression becomes the key code of the index
// numbered by option word 1 in the clause area's list; then GO TOP.
int opIndexKeyCode(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  if (!rt.regs.pending) raiseError(kErrOperandMissingOrWrongKind);
  if (int err = installIndexKeyCode(rt, rt.regs.clauseArea, rt.regs.option1, rt.regs.pending))
    raiseErrorWithText(w.fileName, err);
  goTopOrRaise(w);
  return 0;
}

}  // namespace

void registerIndexKeyCodeStatement() { setStatementHandler(kStmtIndexCondition, opIndexKeyCode); }

}  // namespace quorix
