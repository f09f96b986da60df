#include "statements/event_routines.h"

#include "core/errors.h"
#include "core/unwind.h"
#include "vm/call_stack.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "ui/console.h"
#include "ui/keyboard.h"

namespace quorix {

EventRoutines gEvents;

namespace {

constexpr int kSpareVariant = 12;

OnVariant gVariants[kOnVariants];

// Variants 0 to 12: the Integer on the stack (an entry point, pushed by
// item 577) when option word 2 is set, else none.
int setEventRoutine() {
  int entry = 0;
  if (gRegs.option2 != 0) {
    StackEntry e = popEntry();
    if (e.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
    entry = e.integer;
  }
  const int variant = gRegs.option1;
  if (variant < kEventEntries) gEvents.entries[variant] = static_cast<uint16_t>(entry);
  else gEvents.spare = static_cast<uint16_t>(entry);
  return 0;
}

int opOn() {
  const int variant = gRegs.option1;
  if (variant < 0 || variant >= kOnVariants || !gVariants[variant]) raiseError(kErrVariantOrLayoutNotSupported);
  return gVariants[variant]();
}

// The error routine's first step: run the ON ERROR routine when one is
// set, then go on after the failed statement.
void errorHook(int) {
  const int entry = gEvents.entries[kOnError];
  if (!entry || gDispatch.continueFlag != 1) return;
  // The routine handles this error: its description must not stick to the
  // next one.
  takeErrorDescription();
  runRoutineNested(entry);
  gDispatch.continueFlag = 1;
  throw DispatcherUnwind{};
}

}  // namespace

void setOnVariant(int variant, OnVariant handler) {
  if (variant >= 0 && variant < kOnVariants) gVariants[variant] = handler;
}

bool runKeyRoutine(int key) {
  if (gDispatch.continueFlag == 0) return false;
  int entry = 0;
  if (key == kEscapeKey && gEvents.entries[kOnEscape])
    entry = gEvents.entries[kOnEscape];
  else if (key >= kFirstFunctionKey && key < kFirstFunctionKey + 10)
    entry = gEvents.entries[key - kFirstFunctionKey];
  if (!entry) return false;
  const int row = consoleRow();
  const int col = consoleCol();
  runRoutineNested(entry);
  consoleSetCursor(row, col);
  return true;
}

void registerEventRoutines() {
  for (int v = 0; v <= kSpareVariant; ++v) setOnVariant(v, setEventRoutine);
  setStatementHandler(kStmtOn, opOn);
  setErrorHook(errorHook);
  setHotKeyHook(runKeyRoutine);
}

}  // namespace quorix
