// The printer channel as the output router sees it: the print and device
// switches, the printer position and page length, and the operations that
// write, move and eject. Until printing to ports and print jobs exists,
// the channel writes to the file that the environment setting
// QUORIX_PRINTER_FILE names (appending); without it printer output is
// dropped.
#pragma once
#include <cstdint>

namespace quorix {

constexpr const char* kPrinterFileSetting = "QUORIX_PRINTER_FILE";

struct PrinterChannel {
  int16_t printOn = 0;          // output is also written to the printer
  int16_t deviceIsPrinter = 0;  // positioned output goes to the printer only
  int16_t prow = 0, pcol = 0;
  int16_t topMargin = 0;
  int16_t leftMargin = 0;
  int16_t pageLength = 60;      // 0: no page length
  int16_t ejectPending = 0;
  int16_t lineStart = 0;
  int16_t handle = -1;          // file number of the file layer; -1 closed
  int16_t failed = 0;           // output is dropped while set
};

extern PrinterChannel gPrinter;

// 0, or 34 when the printer file can be neither opened nor created.
int printerOpen();
void printerEnsureOpen();
void printerClose();

void printerPutChar(char ch);
void printerWrite(const char* text, int length);
void printerWriteAt(int row, int col, const char* text, int length);
void printerMoveTo(int row, int col);
void printerNewLine();
void printerEject();

// Back to the start-up state, the file closed (tests).
void resetPrinterChannel();

}  // namespace quorix
