/*
 * Fills the tables of functions and statements, then installs the callbacks through which the
 * error, termination and machine layers reach the console and the keyboard. The two local
 * functions are only handed over here; they run later, when a termination text or a key wait calls
 * for them.
 */
#include "host/registration.h"

#include "core/errors.h"
#include "core/termination.h"
#include "host/error_routine.h"
#include "statements/event_routines.h"
#include "ui/console.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "vm/machine_hooks.h"
#include "statements/database_statements.h"
#include "vm/expression_items.h"
#include "host/long_operations.h"
#include "vm/call_stack.h"
#include "statements/core_statements.h"
#include "library/builtin_functions.h"
#include "statements/setting_words.h"
#include "statements/variable_statements.h"

namespace quorix {

namespace {

void writeTerminationText(const char* text, bool onFootRow) {
  // With 25 visible rows the text starts at row 23, column 0.
  if (onFootRow) consoleSetCursor(consoleVisibleRows() - 2, 0);
  consoleStream(text);
}

// A batch run has no one to press the key: take one only if it is there.
void waitForKeyAfterMessage() {
  if (batchMode()) pollKey();
  else waitKey();
}

}  // namespace

void registerRuntime() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made during registration returns at once instead of registering
  // twice.
  done = true;
  initExpressions();
  registerBuiltinFunctions();
  registerInterpreterStatements();
  registerControlStatements();
  registerEventRoutines();
  registerVariableAndOutputStatements();
  registerDatabaseStatements();
  registerSettingStatement();
  installLongOperationProgress();
  setErrorRoutine(runErrorRoutine);
  setErrorChoiceActions(retryAction, ignoreAction);
  setTerminationWriter(writeTerminationText);
  gMachineHooks.writeConsole = consoleStream;
  gMachineHooks.waitForKey = waitForKeyAfterMessage;
  gMachineHooks.noOpTrap = showNoOpTrap;
}

}  // namespace quorix
