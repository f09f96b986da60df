// The record walk of database statements as the statement registers
// describe it: the scope word, the NEXT / RECORD count, FOR as the pending
// expression and WHILE as the second one.
#pragma once
#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "db/progress.h"
#include "db/scope_walk.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/statement_support.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

// A walk over many records reads the table through the read-ahead buffer
// (one read call per buffer of records); the mode goes back afterwards,
// however the statement ends.
class ScanMode {
 public:
  ScanMode(WorkArea& w, bool scan) : file_(w.tableFile) {
    const FileEntry* e = fileEntry(file_);
    if (!scan || !e || (e->flags & FM_READAHEAD)) return;
    saved_ = e->flags & ~FM_CLEAN;
    fileSetMode(file_, saved_ | FM_READAHEAD);
    switched_ = true;
  }
  ~ScanMode() {
    if (switched_) fileSetMode(file_, saved_);
  }
  ScanMode(const ScanMode&) = delete;
  ScanMode& operator=(const ScanMode&) = delete;

 private:
  int file_;
  int saved_ = 0;
  bool switched_ = false;
};

// Runs `work` on every record of `walk`; an end other than end of file
// (or, with `bofEnds`, beginning of file) is raised.
template <typename Work>
void walkRecords(WorkArea& w, ScopeWalk& walk, Work work, bool bofEnds = false) {
  ScanMode scan(w, walk.scope != kScopeCurrent && walk.scope != kScopeRecord);
  ProgressTicker progress(w.recordCount);
  int r = firstInScope(w, walk);
  while (r == 0) {
    work();
    progress.tick();
    r = nextInScope(w, walk);
  }
  if (r != kErrEndOfFile && !(bofEnds && r == kErrBeginningOfFile)) raiseOnError(w, r);
}

// The same over the statement's scope.
template <typename Work>
void walkScope(Runtime& rt, WorkArea& w, Work work) {
  ScopeWalk walk = scopeFromRegisters(rt);
  walkRecords(w, walk, work);
}

}  // namespace quorix
