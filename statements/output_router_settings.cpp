// The output switches of the SET option statement: the alternate, console,
// print and device switches and SET MEMOWIDTH. The setting table hands
// these numbers here.
#include "vm/operands.h"
#include "vm/dispatcher.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"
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

bool applyOutputSwitchSetting(int number, int16_t value) {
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
      return false;
  }
  return true;
}

}  // namespace quorix
