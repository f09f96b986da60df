// LOCATE and CONTINUE: the walk of a LOCATE is kept in its work area, so
// that CONTINUE goes on from the record found.
#include <memory>

#include "core/errors.h"
#include "core/instruction_set.h"
#include "statements/bulk_registration.h"
#include "statements/scope_registers.h"
#include "vm/dispatcher.h"

namespace quorix {

namespace {

// found is 1 when the walk reached a record; its end is no error.
void noteFound(WorkArea& w, int result) {
  w.found = result == 0 ? 1 : 0;
  if (result != 0 && result != kErrEndOfFile) raiseOnError(w, result);
}

// The conditions may run a user function that LOCATEs in this area
// again: the walk works on its own copy and is kept afterwards.
void keepWalk(WorkArea& w, const ScopeWalk& walk) {
  if (!w.locate) w.locate = std::make_unique<ScopeWalk>();
  *w.locate = walk;
}

// The FOR and WHILE conditions are copied whole, however long they are.
int opLocate(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  ScopeWalk walk = scopeFromRegisters(rt);
  w.found = 0;
  const int r = firstInScope(w, walk);
  keepWalk(w, walk);
  noteFound(w, r);
  return 0;
}

int opContinue(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  if (!w.locate) raiseOnError(w, kErrContinueWithoutLocate);
  ScopeWalk walk = *w.locate;
  const int r = nextInScope(w, walk);
  keepWalk(w, walk);
  noteFound(w, r);
  return 0;
}

}  // namespace

void registerLocateStatements() {
  setStatementHandler(kStmtLocate, opLocate);
  setStatementHandler(kStmtContinue, opContinue);
}

}  // namespace quorix
