// The printer channel as the output router sees it: the target, the print
// and device switches, the printer position and page length, and the
// operations that write, move and eject. A target "1" to "3", PRN or LPT1
// to LPT3 is a printer port: it writes to the device that QUORIX_LPT1 to
// QUORIX_LPT3 name (default /dev/lp0 to /dev/lp2) or the print queue that
// they name as "cups:QUEUE" (statements/printer_port_route.h), or to the file that
// QUORIX_PRINTER_FILE names when that is set. NUL is the null device; any
// other target is a file the output is appended to. A target that begins
// with GRAP opens a print job (platform/print_job.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/print_job.h"

namespace quorix {

struct StatementContext;

constexpr const char* kPrinterFileSetting = "QUORIX_PRINTER_FILE";
constexpr int kPrinterTargetSize = 70;

struct PrinterChannel {
  char target[kPrinterTargetSize] = "1";  // zero-terminated
  int16_t portMode = 1;                   // the target is a printer port
  int16_t printOn = 0;                    // output is also written to the printer
  int16_t deviceIsPrinter = 0;            // positioned output goes to the printer only
  int16_t prow = 0, pcol = 0;
  int16_t topMargin = 0;
  int16_t leftMargin = 0;
  int16_t pageLength = 60;  // 0: no page length
  int16_t ejectPending = 0;
  int16_t lineStart = 0;
  int16_t handle = -1;  // file number of the file layer; -1 closed
  int16_t port = 0;     // in port mode the port number 0 to 2
  // The channel stands on a port or job the user chose to ignore:
  // it counts as open, so switching the printer on does not ask again.
  int16_t portIgnored = 0;
  int16_t failed = 0;  // output is dropped while set
  // The open print job of a "GRAP" target, and its cell in device units.
  std::unique_ptr<platform::PrintJob> job;
  int lineHeight = 0, charWidth = 0;
  int linesPerPage = 0;
  // The file layer keeps the caller's path pointer; it lives here.
  char path[4096] = {};
  // A port on a print queue: the queue, while `path` spools its output.
  std::string queue;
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
// Takes the target (cut to 69 characters) and opens the channel on it.
void printerSetTarget(StatementContext& sc, const char* target);
// The port number 0 to 2 a target names, or -1 when it is no port.
int printerPortOfTarget(const char* target);
// The status byte of port 0 to 2: 0x90 (not busy, selected) when its
// device can be written, 0x08 (I/O error) when it cannot.
int printerPortStatus(int port);
void printerClose(StatementContext& sc);
// Asks what to do about a printer that does not answer: a ChoiceAnswer.
int printerNotResponding();

void printerPutChar(StatementContext& sc, char ch);
void printerWrite(StatementContext& sc, const char* text, int length);
void printerWriteAt(StatementContext& sc, int row, int col, const char* text, int length);
void printerMoveTo(StatementContext& sc, int row, int col);
void printerNewLine(StatementContext& sc);
void printerEject(StatementContext& sc);

}  // namespace quorix
