// The built-in functions of the printer channel: PROW, PCOL, SETPRC,
// PAGELTH, PAGENO, PRNFLG and PRNTSTAT. They live beside the channel
// because they read and set its state.
#pragma once

namespace quorix {

void registerPrinterFunctions();

}  // namespace quorix
