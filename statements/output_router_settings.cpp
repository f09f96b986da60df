// The output switches of the SET option statement: the alternate, console,
// print and device switches and SET MEMOWIDTH. The setting table hands
// these numbers here.
#include "statements/statement_context.h"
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

}  // namespace

bool applyOutputSwitchSetting(StatementContext& sc, int number, int16_t value) {
  switch (number) {
    case kSetAlternate: sc.output.alternateOn = value; break;
    case kSetConsole: consoleSetOutputSwitch(value != 0); break;
    case kSetPrintFlag: sc.printer.printOn = value; break;
    case kSetDevice:
      sc.printer.deviceIsPrinter = value;
      if (value) printerEnsureOpen(sc);
      break;
    case kSetMemoWidth: sc.output.memoWidth = value; break;
    case kSetPrint:
      sc.printer.printOn = value;
      if (value)
        printerEnsureOpen(sc);
      else
        printerClose(sc);
      break;
    default: return false;
  }
  return true;
}

}  // namespace quorix
