// The SET option statement (opcode 147) for the output switches only: the
// alternate, console, print and device switches and SET MEMOWIDTH. The
// settings table as a whole replaces this handler when it exists.
#include "expr/operands.h"
#include "interp/dispatcher.h"
#include "interp/output_router.h"
#include "interp/printer_channel.h"
#include "interp/statement_registers.h"
#include "ui/console_state.h"

namespace quorix {
namespace {

enum OutputSetting {
  kSetAlternate = 2,
  kSetConsole = 17,
  kSetPrintFlag = 20,
  kSetDevice = 31,
  kSetMemoWidth = 32,
  kSetPrint = 35,
};

int opSetOutputSwitch() {
  const int32_t number = popInteger32();
  const int16_t value = gRegs.option1;
  switch (number) {
    case kSetAlternate: gAlternateOn = value; break;
    case kSetConsole: consoleSetOutputSwitch(value != 0); break;
    case kSetPrintFlag: gPrinter.printOn = value; break;
    case kSetDevice:
      gPrinter.deviceIsPrinter = value;
      if (value) printerEnsureOpen();
      break;
    case kSetMemoWidth: gMemoWidth = value; break;
    case kSetPrint:
      gPrinter.printOn = value;
      if (value) printerEnsureOpen();
      else printerClose();
      break;
    default:
      if (number >= 0 && number <= 53) statementNotAvailable(147);
      break;
  }
  return 0;
}

}  // namespace

void registerOutputSwitchSettings() { setStatementHandler(147, opSetOutputSwitch); }

}  // namespace quorix
