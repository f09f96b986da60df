// The printer channel as the output router sees it: the print and device
// switches, the printer position and page length, and the operations that
// write, move and eject. Until printing to ports and print jobs exists,
// the channel writes to the file that the environment setting
// QUORIX_PRINTER_FILE names (appending); without it printer output is
// dropped.
#pragma once
#include <cstdint>

namespace quorix {

struct StatementContext;

constexpr const char* kPrinterFileSetting = "QUORIX_PRINTER_FILE";

struct PrinterChannel {
  int16_t printOn = 0;          // output is also written to the printer
  int16_t deviceIsPrinter = 0;  // positioned output goes to the printer only
  int16_t prow = 0, pcol = 0;
  int16_t topMargin = 0;
  int16_t leftMargin = 0;
  int16_t pageLength = 60;  // 0: no page length
  int16_t ejectPending = 0;
  int16_t lineStart = 0;
  int16_t handle = -1;  // file number of the file layer; -1 closed
  int16_t failed = 0;   // output is dropped while set
  // The file layer keeps the caller's path pointer; it lives here.
  char path[4096] = {};
};

// Restores the print switch however the statement ends.
struct PrintSwitchGuard {
  explicit PrintSwitchGuard(PrinterChannel& printer) : printer(printer), saved(printer.printOn) {}
  ~PrintSwitchGuard() { printer.printOn = saved; }
  PrintSwitchGuard(const PrintSwitchGuard&) = delete;
  PrintSwitchGuard& operator=(const PrintSwitchGuard&) = delete;
  PrinterChannel& printer;
  const int16_t saved;
};

// Each works on the channel of `sc`; an eject also reaches the alternate
// file while the alternate switch is on.
// 0, or 34 when the printer file can be neither opened nor created.
int printerOpen(StatementContext& sc);
void printerEnsureOpen(StatementContext& sc);
void printerClose(StatementContext& sc);

void printerPutChar(StatementContext& sc, char ch);
void printerWrite(StatementContext& sc, const char* text, int length);
void printerWriteAt(StatementContext& sc, int row, int col, const char* text, int length);
void printerMoveTo(StatementContext& sc, int row, int col);
void printerNewLine(StatementContext& sc);
void printerEject(StatementContext& sc);

}  // namespace quorix
