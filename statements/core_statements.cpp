// The dispatcher's own statements: the no-ops, evaluate-and-discard, the
// no-op trap and DO of a program file.
#include <cstdio>

#include "core/instruction_set.h"
#include "statements/core_statements.h"
#include "ui/console.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

int opNothing(Runtime&) { return 0; }

int opEvaluateAndDiscard(Runtime& rt) {
  // The value to discard lies on the evaluation stack. Turning it into text uses it up the way a
  // display would, and the text itself is ignored.
  valueToText(rt);
  return 0;
}

int opTrap(Runtime& rt) {
  showNoOpTrap(rt);
  return 1;
}

int opDoProgram(Runtime& rt) {
  startSubProgram(rt, rt.regs.fileName);
  return kStatusNext;
}

}  // namespace

void showNoOpTrap(Runtime& rt) {
  char text[256];
  // The string table entry is itself the format, so its conversion must fit the type of
  // currentLine. Anything past 255 characters is cut off.
  std::snprintf(text, sizeof text, stringTableText(6), rt.regs.currentLine);
  consoleStream(text);
  consoleBeep();
  consoleStream("\nPress any key to continue...");
  waitKey();
  // Values left by the interrupted expression are dropped only after the key is pressed.
  rt.stack.reset();
}

void registerInterpreterStatements() {
  // Statements marked as no-ops all share one handler; the three with real work are installed by
  // opcode below.
  for (const StatementInfo& s : kStatements)
    if (s.availability == Availability::kNoOp) setStatementHandler(s.opcode, opNothing);
  setStatementHandler(kStmtEvaluateAndDiscard, opEvaluateAndDiscard);
  setStatementHandler(kStmtDoProgram, opDoProgram);
  setStatementHandler(kStmtTrap, opTrap);
}

}  // namespace quorix
