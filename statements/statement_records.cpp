// Statements that change records or show the structure: APPEND BLANK,
// REPLACE, DELETE, RECALL and LIST / DISPLAY STRUCTURE.
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/lock_state.h"
#include "db/os_error_map.h"
#include "db/progress.h"
#include "db/scope_walk.h"
#include "db/structure_listing.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/record_editor.h"
#include "statements/scope_registers.h"
#include "statements/statement_context.h"
#include "statements/statement_support.h"
#include "ui/console.h"
#include "ui/keyboard.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"

namespace quorix {

void storeReplacement(Runtime& rt, VariableRecord& field, const ExpressionListEntry& entry) {
  WorkArea* target = workArea(rt.database, field.area);
  if (!target || field.area > kTargetArea) raiseError(kErrTypeMismatchOrArrayElement);
  StackEntry e{};
  EvaluateBlock(rt, entry.block, &e);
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
    case kTypePicture: break;
    default: raiseError(kErrNullStringOrUnusableType);
  }
  raiseOnError(*target, storeFieldValue(*target, field, v));
}

namespace {

// APPEND BLANK; option word 2 asks for the full-screen APPEND: a blank
// record at the bottom, edited in the record editor.
int opAppend(Runtime& rt) {
  noteOpenOrAppendOutcome(rt.database, 0);
  WorkArea& w = clauseTable(rt);
  const bool fullScreen = rt.regs.option2 != 0;
  if (fullScreen) raiseUnlessBoundary(w, goBottom(w));
  int err = appendBlank(w);
  noteOpenOrAppendOutcome(rt.database, err);
  raiseOnError(w, err);
  if (fullScreen) runRecordEditor(rt, w, {});
  return 0;
}

// REPLACE field WITH expression [, ...] [scope] [FOR] [WHILE]: the
// variable list holds the fields, the expression list the expressions.
int opReplace(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  // Without a scope the store is meant for the current record: at the end
  // of the file that is an error, as at its beginning, not an empty walk.
  if (scopeFromRegisters(rt).scope == kScopeCurrent && w.eof && !w.appendPending)
    raiseOnError(w, kErrEndOfFile);
  walkScope(rt, w, [&] {
    for (int i = 0; i < kListMax && rt.regs.variables[i]; ++i)
      storeReplacement(rt, *rt.regs.variables[i], rt.regs.expressions[i]);
  });
  return 0;
}

// DELETE, or RECALL when option word 1 is set; RECALL reaches deleted
// records whatever SET DELETED says.
int opDeleteRecall(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  bool recall = rt.regs.option1 != 0;
  struct DeletedSetting {
    explicit DeletedSetting(bool& deleted) : deleted(deleted), saved(deleted) {}
    ~DeletedSetting() { deleted = saved; }
    bool& deleted;
    bool saved;
  } restore(rt.database.settings.deleted);
  if (recall) rt.database.settings.deleted = false;
  walkScope(rt, w, [&] { raiseOnError(w, setDeleted(w, !recall)); });
  return 0;
}

// LIST STRUCTURE, or DISPLAY STRUCTURE (option word 1 bit 0) which waits
// for a key after each screenful; bit 2 (TO PRINTER) copies the listing to
// the printer.
int opListStructure(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  bool display = (rt.regs.option1 & kOptionDisplay) != 0;
  StatementContext& sc = statementContext(rt);
  PrintSwitchGuard restore(sc.printer);
  if (rt.regs.option1 & kOptionToPrinter) {
    sc.printer.printOn = 1;
    printerEnsureOpen(sc);
  }
  int perScreen = consoleVisibleRows() - 2;
  int lines = 0;
  for (const std::string& piece : structureListing(w)) {
    outputText(sc, piece.c_str());
    if (display && perScreen > 0 && ++lines % perScreen == 0) waitKey();
  }
  return 0;
}

}  // namespace

void registerRecordStatements() {
  setStatementHandler(kStmtAppend, opAppend);
  setStatementHandler(kStmtReplace, opReplace);
  setStatementHandler(kStmtListStructure, opListStructure);
  setStatementHandler(kStmtDeleteRecall, opDeleteRecall);
}

}  // namespace quorix
