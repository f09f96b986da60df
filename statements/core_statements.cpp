// The dispatcher's own statements: the no-ops, evaluate-and-discard, the
// no-op trap and DO of a program file.
#include <cstdio>

#include "vm/display_text.h"
#include "statements/core_statements.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "core/instruction_set.h"
#include "ui/console.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"

namespace quorix {
namespace {

int opNothing() { return 0; }

int opEvaluateAndDiscard() {
  valueToText();
  return 0;
}

int opTrap() {
  showNoOpTrap();
  return 1;
}

int opDoProgram() {
  startSubProgram(gRegs.fileName);
  return kStatusNext;
}

}  // namespace

void showNoOpTrap() {
  char text[256];
  std::snprintf(text, sizeof text, stringTableText(6), gRegs.currentLine);
  consoleStream(text);
  consoleBeep();
  consoleStream("\nPress any key to continue...");
  waitKey();
  gStack.reset();
}

void registerInterpreterStatements() {
  for (const StatementInfo& s : kStatements)
    if (s.availability == Availability::kNoOp) setStatementHandler(s.opcode, opNothing);
  setStatementHandler(kStmtEvaluateAndDiscard, opEvaluateAndDiscard);
  setStatementHandler(kStmtDoProgram, opDoProgram);
  setStatementHandler(kStmtTrap, opTrap);
}

}  // namespace quorix
