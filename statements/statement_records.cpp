// Statements that change records or show the structure: APPEND BLANK,
// REPLACE, DELETE, RECALL and LIST / DISPLAY STRUCTURE.
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/database_settings.h"
#include "statements/database_statements.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/os_error_map.h"
#include "db/progress.h"
#include "db/scope_walk.h"
#include "statements/statement_support.h"
#include "db/structure_listing.h"
#include "db/work_area.h"
#include "vm/evaluate_block.h"
#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "ui/console.h"
#include "ui/keyboard.h"

namespace quorix {

namespace {

FullScreenAppend gFullScreenAppend = nullptr;

// The scope, FOR and WHILE operands of the statement.
ScopeWalk scopeFromRegisters() {
  ScopeWalk walk;
  walk.scope = gRegs.wordRegister;
  walk.count = gRegs.numberA < 0 ? 0 : static_cast<uint32_t>(gRegs.numberA);
  walk.forCondition = copyBlock(gRegs.pending);
  walk.whileCondition = copyBlock(gRegs.pending2);
  return walk;
}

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

 private:
  int file_;
  int saved_ = 0;
  bool switched_ = false;
};

// Runs `work` on every record of the statement's scope; an end other than
// end of file is raised.
template <typename Work>
void walkScope(WorkArea& w, Work work) {
  ScopeWalk walk = scopeFromRegisters();
  ScanMode scan(w, walk.scope != kScopeCurrent && walk.scope != kScopeRecord);
  ProgressTicker progress(w.recordCount);
  int r = firstInScope(w, walk);
  while (r == 0) {
    work();
    progress.tick();
    r = nextInScope(w, walk);
  }
  if (r != kErrEndOfFile) raiseOnError(w, r);
}

// APPEND BLANK; option word 2 asks for the full-screen APPEND instead.
int opAppend() {
  WorkArea& w = clauseTable();
  if (gRegs.option2 != 0) {
    if (!gFullScreenAppend)
      raiseErrorWithText("full-screen APPEND is not available", kErrMalformedCodeOrMissing);
    return gFullScreenAppend();
  }
  raiseOnError(w, appendBlank(w));
  return 0;
}

void storeReplacement(VariableRecord& field, const ExpressionListEntry& entry) {
  WorkArea* target = workArea(field.area);
  if (!target || field.area > kTargetArea) raiseError(kErrTypeMismatchOrArrayElement);
  StackEntry e{};
  EvaluateBlock(entry.block, &e);
  BlockValue v = blockValueFromEntry(e);
  switch (v.type) {
    case kTypeInteger:
      v.type = kTypeNumeric;  // REPLACE stores Integer values as Numeric
      break;
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeCharacter:
    case kTypeMemo:
    case kTypePicture:
      break;
    default:
      raiseError(kErrNullStringOrUnusableType);
  }
  raiseOnError(*target, storeFieldValue(*target, field, v));
}

// REPLACE field WITH expression [, ...] [scope] [FOR] [WHILE]: the
// variable list holds the fields, the expression list the expressions.
int opReplace() {
  WorkArea& w = clauseTable();
  walkScope(w, [&] {
    for (int i = 0; i < kListMax && gRegs.variables[i]; ++i)
      storeReplacement(*gRegs.variables[i], gRegs.expressions[i]);
  });
  return 0;
}

// DELETE, or RECALL when option word 1 is set; RECALL reaches deleted
// records whatever SET DELETED says.
int opDeleteRecall() {
  WorkArea& w = clauseTable();
  bool recall = gRegs.option1 != 0;
  struct DeletedSetting {
    bool saved = gDbSettings.deleted;
    ~DeletedSetting() { gDbSettings.deleted = saved; }
  } restore;
  if (recall) gDbSettings.deleted = false;
  walkScope(w, [&] { raiseOnError(w, setDeleted(w, !recall)); });
  return 0;
}

// LIST STRUCTURE, or DISPLAY STRUCTURE (option word 1 bit 0) which waits
// for a key after each screenful; bit 2 (TO PRINTER) copies the listing to
// the printer.
int opListStructure() {
  WorkArea& w = clauseTable();
  bool display = (gRegs.option1 & kOptionDisplay) != 0;
  struct PrintSwitch {
    int16_t saved = gPrinter.printOn;
    ~PrintSwitch() { gPrinter.printOn = saved; }
  } restore;
  if (gRegs.option1 & kOptionToPrinter) {
    gPrinter.printOn = 1;
    printerEnsureOpen();
  }
  int perScreen = consoleVisibleRows() - 2;
  int lines = 0;
  for (const std::string& piece : structureListing(w)) {
    outputText(piece.c_str());
    if (display && perScreen > 0 && ++lines % perScreen == 0) waitKey();
  }
  return 0;
}

}  // namespace

void setFullScreenAppend(FullScreenAppend handler) { gFullScreenAppend = handler; }

void registerRecordStatements() {
  setStatementHandler(kStmtAppend, opAppend);
  setStatementHandler(kStmtReplace, opReplace);
  setStatementHandler(kStmtListStructure, opListStructure);
  setStatementHandler(kStmtDeleteRecall, opDeleteRecall);
}

}  // namespace quorix
