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
  noOpTrap();
  return 1;
}

int opDoProgram() {
  startSubProgram(gRegs.fileName);
  return kStatusNext;
}

}  // namespace

void noOpTrap() {
  char text[256];
  std::snprintf(text, sizeof text, stringTableText(6), gRegs.currentLine);
  consoleStream(text);
  consoleBeep();
  consoleStream("\nPress any key to continue...");
  waitKey();
  gStack.reset();
}

void registerInterpreterStatements() {
  for (int opcode : {101, 103, 114, 136, 157, 175, 198}) setStatementHandler(opcode, opNothing);
  setStatementHandler(91, opEvaluateAndDiscard);
  setStatementHandler(188, opDoProgram);
  setStatementHandler(192, opTrap);
}

}  // namespace quorix
