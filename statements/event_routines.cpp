#include "statements/event_routines.h"

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/unwind.h"
#include "statements/on_variants.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "vm/call_stack.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

constexpr int kSpareVariant = 12;

OnVariant gVariants[kOnVariants];

// Variants 0 to 12: the Integer on the stack (an entry point, pushed by
// item 577) when option word 2 is set, else none.
int setEventRoutine(Runtime& rt) {
  const int entry = popOnInteger(rt);
  const int variant = rt.regs.option1;
  EventRoutines& events = statementContext(rt).events;
  if (variant < kEventEntries)
    events.entries[variant] = static_cast<uint16_t>(entry);
  else
    events.spare = static_cast<uint16_t>(entry);
  return 0;
}

int opOn(Runtime& rt) {
  // The variant word is unsigned: negative words are beyond the table too.
  const auto variant = static_cast<uint16_t>(rt.regs.option1);
  if (variant >= kOnVariants) return 0;
  if (!gVariants[variant]) raiseError(kErrVariantOrLayoutNotSupported);
  return gVariants[variant](rt);
}

}  // namespace

int16_t popOnInteger(Runtime& rt) {
  if (rt.regs.option2 == 0) return 0;
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeInteger) raiseError(kErrMalformedCodeOrMissing);
  return e.integer;
}

void runErrorRoutineOfProgram(Runtime& rt) {
  const int entry = statementContext(rt).events.entries[kOnError];
  if (!entry || rt.dispatch.continueFlag != 1) return;
  // The routine handles this error: its description must not stick to the
  // next one.
  takeErrorDescription();
  runRoutineNested(rt, entry);
  rt.dispatch.continueFlag = 1;
  throw DispatcherUnwind{};
}

void setOnVariant(int variant, OnVariant handler) {
  if (variant >= 0 && variant < kOnVariants) gVariants[variant] = handler;
}

bool runKeyRoutine(Runtime& rt, int key) {
  if (rt.dispatch.continueFlag == 0) return false;
  const EventRoutines& events = statementContext(rt).events;
  int entry = 0;
  if (key == kEscapeKey && events.entries[kOnEscape])
    entry = events.entries[kOnEscape];
  else if (key >= kFirstFunctionKey && key < kFirstFunctionKey + 10)
    entry = events.entries[key - kFirstFunctionKey];
  if (!entry) return false;
  const int row = consoleRow();
  const int col = consoleCol();
  runRoutineNested(rt, entry);
  consoleSetCursor(row, col);
  return true;
}

void registerEventRoutines() {
  for (int v = 0; v <= kSpareVariant; ++v) setOnVariant(v, setEventRoutine);
  registerOnVariants();
  setStatementHandler(kStmtOn, opOn);
}

}  // namespace quorix
