// The printer channel's character printer, writing to a port device or a
// file. Page handling
// (page length, margins, ejects) is the channel's own.
#include "statements/printer_channel.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "platform/print_queue.h"
#include "statements/print_job_channel.h"
#include "statements/printer_port_route.h"
#include "statements/statement_context.h"
#include "ui/console_state.h"
#include "ui/message_boxes.h"

namespace quorix {

namespace {

constexpr int kStatusReady = 0x90;
constexpr int kStatusIoError = 0x08;

// Output for a print queue is spooled into a file of its own and sent as
// one job when the channel closes.
int openQueueSpool(PrinterChannel& printer) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorix-print-XXXXXX";
  if (pattern.size() >= sizeof printer.path) return -1;
  std::strcpy(printer.path, pattern.c_str());
  const int fd = ::mkstemp(printer.path);
  if (fd < 0) return -1;
  ::close(fd);
  return fileOpen(printer.path, FM_READWRITE);
}

// Sends the spooled output of a queue and removes the spool file; a server
// that refuses it is asked about again, as a port that is not ready is.
void submitQueueSpool(PrinterChannel& printer) {
  for (;;) {
    std::string why;
    if (platform::printQueueSubmit(printer.queue, printer.path, "quorix text", &why)) break;
    if (printerNotResponding() != kAnswerRetry) break;
  }
  ::unlink(printer.path);
  printer.queue.clear();
}

bool isNullDevice(const std::string& target) {
  std::string name;
  for (char c : target) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "NUL" || name == "NUL:";
}

void blankLines(StatementContext& sc, int n) {
  PrinterChannel& printer = sc.printer;
  int16_t saved = printer.pageLength;
  printer.pageLength = 0;
  for (int i = 0; i < n; ++i) printerNewLine(sc);
  printer.pageLength = saved;
}

void sendRaw(StatementContext& sc, char ch) {
  PrinterChannel& printer = sc.printer;
  if (printer.failed) {
    // The text must not be lost: it shows on the console instead.
    consoleSetOutputSwitch(true);
    return;
  }
  if (printJobActive(sc)) {
    printJobPutChar(sc, ch);
    return;
  }
  if (printer.handle < 0) printerOpen(sc);
  if (printer.handle < 0) {
    printer.failed = 1;
    return;
  }
  if (fileWrite(printer.handle, &ch, 1) < 1) {
    // A target that cannot be written is given up.
    fileClose(printer.handle);
    printer.handle = -1;
    printer.target[0] = 0;
    printer.failed = 1;
  }
}

}  // namespace

int printerNotResponding() {
  return choiceBox("This printer is not responding.", "What do you want to do?");
}

int printerPortOfTarget(const char* target) {
  if (target[0] >= '1' && target[0] <= '3' && target[1] == 0) return target[0] - '1';
  std::string name;
  for (const char* p = target; *p; ++p)
    name += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  if (!name.empty() && name.back() == ':') name.pop_back();
  if (name == "PRN") return 0;
  if (name.size() == 4 && name.compare(0, 3, "LPT") == 0 && name[3] >= '1' && name[3] <= '3')
    return name[3] - '1';
  return -1;
}

int printerPortStatus(int port) {
  const char* printerFile = std::getenv(kPrinterFileSetting);
  if (printerFile && *printerFile) return kStatusReady;
  const PrinterPortRoute route = printerPortRoute(port);
  if (route.device.empty())
    return platform::printQueueExists(route.queue) ? kStatusReady : kStatusIoError;
  const std::string& device = route.device;
  int file = fileOpen(device.c_str(), FM_WRITE);
  if (file < 0) return kStatusIoError;
  fileClose(file);
  return kStatusReady;
}

int printerOpen(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  if (printJobActive(sc)) return 0;
  if (printer.handle >= 0) printerClose(sc);
  printer.portMode = 0;
  printer.portIgnored = 0;
  printer.prow = printer.pcol = 0;
  const int port = printerPortOfTarget(printer.target);
  if (port < 0 && std::strncmp(printer.target, "GRAP", 4) == 0) {
    printJobStart(sc);
    return 0;
  }
  const char* file = std::getenv(kPrinterFileSetting);
  if (port >= 0 && !(file && *file)) {
    printer.portMode = 1;
    printer.port = static_cast<int16_t>(port);
    const PrinterPortRoute route = printerPortRoute(port);
    if (route.device.size() >= sizeof printer.path) return kErrPrinterPortOrUnusable;
    std::strcpy(printer.path, route.device.c_str());
    for (;;) {
      int handle = -1;
      if (route.device.empty()) {
        if (platform::printQueueExists(route.queue)) handle = openQueueSpool(printer);
        if (handle >= 0) printer.queue = route.queue;
      } else {
        handle = fileOpen(printer.path, FM_WRITE);
      }
      if (handle >= 0) {
        printer.handle = static_cast<int16_t>(handle);
        printer.failed = 0;
        return 0;
      }
      // Abort and Ignore both drop the output until the next good open,
      // so that one statement asks once, not once a character.
      const int answer = printerNotResponding();
      if (answer == kAnswerRetry) continue;
      printer.portIgnored = answer == kAnswerIgnore;
      printer.failed = 1;
      return 0;
    }
  }
  // Ports go to the printer file when one is named; other targets are files.
  std::string path = port >= 0 ? file : printer.target;
  if (isNullDevice(path)) path = "/dev/null";
  if (path.empty() || path.size() >= sizeof printer.path) return kErrPrinterPortOrUnusable;
  std::strcpy(printer.path, path.c_str());
  int handle = fileOpen(printer.path, FM_READWRITE);
  if (handle >= 0) {
    fileSeek(handle, 0, 2);
  } else {
    handle = fileCreate(printer.path, FM_READWRITE);
    if (handle < 0) return kErrPrinterPortOrUnusable;
  }
  printer.handle = static_cast<int16_t>(handle);
  printer.failed = 0;
  return 0;
}

void printerSetTarget(StatementContext& sc, const char* target) {
  PrinterChannel& printer = sc.printer;
  // A new target ends the job: its output goes to the new target.
  if (printJobActive(sc)) printerClose(sc);
  std::strncpy(printer.target, target, sizeof printer.target - 1);
  printer.target[sizeof printer.target - 1] = 0;
  printerOpen(sc);
}

void printerEnsureOpen(StatementContext& sc) {
  if (sc.printer.handle < 0 && !sc.printer.portIgnored && !printJobActive(sc)) printerOpen(sc);
}

void printerClose(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  printJobEnd(sc);
  printer.prow = printer.pcol = 0;
  if (printer.handle >= 0) fileClose(printer.handle);
  if (!printer.queue.empty()) submitQueueSpool(printer);
  printer.handle = -1;
  printer.portIgnored = 0;
}

void printerPutChar(StatementContext& sc, char ch) {
  PrinterChannel& printer = sc.printer;
  if (printer.ejectPending) {
    printer.ejectPending = 0;
    blankLines(sc, printer.topMargin);
    printer.prow = printer.topMargin;
    printer.pcol = 0;
  }
  if (printer.lineStart) {
    printer.lineStart = 0;
    // A print job places its margin by position, not by spaces.
    if (!printJobActive(sc))
      for (int i = 0; i < printer.leftMargin; ++i) sendRaw(sc, ' ');
  }
  sendRaw(sc, ch);
  ++printer.pcol;
  if (ch == '\n') {
    printer.lineStart = 1;
    ++printer.prow;
    printer.pcol = 0;
    if (printer.pageLength != 0 && printer.prow >= printer.pageLength) printerEject(sc);
  } else if (ch == '\r') {
    printer.pcol = 0;
  }
}

void printerWrite(StatementContext& sc, const char* text, int length) {
  if (printJobActive(sc) && !sc.printer.failed) {
    printJobWrite(sc, text, length);
    return;
  }
  for (int i = 0; i < length; ++i) printerPutChar(sc, text[i]);
}

void printerNewLine(StatementContext& sc) {
  printerPutChar(sc, '\r');
  printerPutChar(sc, '\n');
}

void printerWriteAt(StatementContext& sc, int row, int col, const char* text, int length) {
  PrinterChannel& printer = sc.printer;
  if (printJobActive(sc)) {
    printer.prow = static_cast<int16_t>(row);
    printer.pcol = static_cast<int16_t>(col);
    printerWrite(sc, text, length);
    return;
  }
  if (row > printer.prow && printer.pageLength != 0 && row >= printer.pageLength) {
    row %= printer.pageLength;
    printerEject(sc);
  }
  // A row above the position (after an eject rows start at the top
  // margin) is taken where the printer stands.
  while (printer.prow < row) printerNewLine(sc);
  while (printer.pcol < col) printerPutChar(sc, ' ');
  int i = 0;
  while (i < length && (text[i] == '\r' || text[i] == '\n')) printerPutChar(sc, text[i++]);
  printerWrite(sc, text + i, length - i);
}

void printerMoveTo(StatementContext& sc, int row, int col) {
  PrinterChannel& printer = sc.printer;
  if (printJobActive(sc)) {
    printer.prow = static_cast<int16_t>(row);
    printer.pcol = static_cast<int16_t>(col);
    return;
  }
  if (row < printer.prow) {
    printerEject(sc);
    printer.ejectPending = 0;
    printer.prow = printer.pcol = 0;
  } else if (printer.pageLength != 0 && row >= printer.pageLength) {
    row %= printer.pageLength;
    printerEject(sc);
  }
  while (printer.prow < row) printerNewLine(sc);
  if (col < printer.pcol) {
    printerWrite(sc, "**", 2);
  } else {
    while (printer.pcol < col) printerPutChar(sc, ' ');
  }
}

void printerEject(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  bool openedHere = false;
  // An open job takes the eject on its pages and stays open: closing it
  // here would end the job, and the next output would start another one
  // over the first.
  bool jobOpen = false;
  if (sc.output.alternateOn) {
    alternateFormFeed(sc.alternate);
  } else if (!printer.printOn && !printer.deviceIsPrinter) {
    jobOpen = printJobActive(sc);
    if (!jobOpen) openedHere = printerOpen(sc) == 0;
  }
  if (printer.printOn || printer.deviceIsPrinter || openedHere || jobOpen) {
    printerPutChar(sc, '\f');
    printer.lineStart = 1;
  } else {
    return;
  }
  if (openedHere) printerClose(sc);
  printer.prow = printer.topMargin;
  printer.pcol = 0;
  printer.ejectPending = 1;
}

}  // namespace quorix
