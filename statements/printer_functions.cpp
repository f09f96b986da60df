// PROW([n]), PCOL([n]), SETPRC(row, col), PAGELTH([n]), PAGENO(n),
// PRNFLG() and PRNTSTAT(port).
#include "statements/printer_functions.h"

#include "core/error_numbers.h"
#include "core/errors.h"
#include "statements/printer_channel.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kPageNumberSetting = 4;

PrinterChannel& channel(Runtime& rt) { return statementContext(rt).printer; }

// The value before the call; an argument above 0 becomes the new one.
void rowOrColumn(Runtime& rt, int count, int16_t& field) {
  // The result is fixed before the argument is stored, so a call that sets the field still returns
  // the old value.
  const int16_t before = field;
  if (count > 0) {
    const int32_t n = popInteger32(rt);
    // An argument of 0 or less only reads: PROW(0) leaves the row alone, while SETPRC(0, 0) does
    // reach 0.
    if (n > 0) field = static_cast<int16_t>(n);
  }
  pushInteger(rt.stack, before);
}

void fnProw(Runtime& rt, int count) { rowOrColumn(rt, count, channel(rt).prow); }
void fnPcol(Runtime& rt, int count) { rowOrColumn(rt, count, channel(rt).pcol); }

void fnSetprc(Runtime& rt, int) {
  // Arguments come off the stack last first, so the column is popped before the row.
  const int32_t col = popInteger32(rt);
  const int32_t row = popInteger32(rt);
  // Only the recorded position changes and nothing is sent, so later moves and writes count from
  // the new row and column.
  channel(rt).prow = static_cast<int16_t>(row);
  channel(rt).pcol = static_cast<int16_t>(col);
  pushLogical(rt.stack, true);
}

void fnPagelth(Runtime& rt, int count) {
  PrinterChannel& printer = channel(rt);
  const int16_t before = printer.pageLength;
  if (count > 0) {
    const int32_t n = popInteger32(rt);
    // An argument of 0 keeps the current length, although 0 in the field itself means no page
    // length.
    if (n != 0) printer.pageLength = static_cast<int16_t>(n);
  }
  pushInteger(rt.stack, before);
}

void fnPageno(Runtime& rt, int) {
  const int32_t n = popInteger32(rt);
  const int16_t before = settingWord(statementContext(rt), kPageNumberSetting);
  // The argument is added, not assigned: at page 5, PAGENO(1) stores 6 and returns 5, and
  // PAGENO(0) just reads.
  setSettingWord(rt, kPageNumberSetting, static_cast<int16_t>(before + n));
  pushInteger(rt.stack, before);
}

void fnPrnflg(Runtime& rt, int) { pushLogical(rt.stack, channel(rt).printOn != 0); }

void fnPrntstat(Runtime& rt, int) {
  const int32_t port = popInteger32(rt);
  // Programs count ports from 1 and the channel from 0, so the range is checked before 1 is
  // subtracted; a ready port returns 144 (0x90).
  if (port < 1 || port > 3) raiseError(kErrPrinterPortOrUnusable);
  pushInteger(rt.stack, static_cast<int16_t>(printerPortStatus(port - 1)));
}

}  // namespace

void registerPrinterFunctions() {
  setBuiltinByName("PROW", fnProw);
  setBuiltinByName("PCOL", fnPcol);
  setBuiltinByName("SETPRC", fnSetprc);
  setBuiltinByName("PAGELTH", fnPagelth);
  setBuiltinByName("PAGENO", fnPageno);
  setBuiltinByName("PRNFLG", fnPrnflg);
  setBuiltinByName("PRNTSTAT", fnPrntstat);
}

}  // namespace quorix
