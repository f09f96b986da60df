// The printer channel's character printer, writing to a file. Page handling
// (page length, margins, ejects) is the channel's own.
#include "statements/printer_channel.h"

#include <cstdlib>
#include <cstring>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "statements/statement_context.h"
#include "ui/console_state.h"

namespace quorix {

namespace {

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
  if (printer.handle < 0) printerOpen(sc);
  if (printer.handle < 0) {
    printer.failed = 1;
    return;
  }
  if (fileWrite(printer.handle, &ch, 1) < 1) {
    fileClose(printer.handle);
    printer.handle = -1;
    printer.failed = 1;
  }
}

}  // namespace

int printerOpen(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  if (printer.handle >= 0) printerClose(sc);
  printer.prow = printer.pcol = 0;
  const char* target = std::getenv(kPrinterFileSetting);
  if (!target || !*target || std::strlen(target) >= sizeof printer.path)
    return kErrPrinterPortOrUnusable;
  std::strcpy(printer.path, target);
  int file = fileOpen(printer.path, FM_READWRITE);
  if (file >= 0) {
    fileSeek(file, 0, 2);
  } else {
    file = fileCreate(printer.path, FM_READWRITE);
    if (file < 0) return kErrPrinterPortOrUnusable;
  }
  printer.handle = static_cast<int16_t>(file);
  printer.failed = 0;
  return 0;
}

void printerEnsureOpen(StatementContext& sc) {
  if (sc.printer.handle < 0) printerOpen(sc);
}

void printerClose(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  printer.prow = printer.pcol = 0;
  if (printer.handle >= 0) fileClose(printer.handle);
  printer.handle = -1;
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
  for (int i = 0; i < length; ++i) printerPutChar(sc, text[i]);
}

void printerNewLine(StatementContext& sc) {
  printerPutChar(sc, '\r');
  printerPutChar(sc, '\n');
}

void printerWriteAt(StatementContext& sc, int row, int col, const char* text, int length) {
  PrinterChannel& printer = sc.printer;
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
  if (sc.output.alternateOn) {
    alternateFormFeed(sc.alternate);
  } else if (!printer.printOn && !printer.deviceIsPrinter) {
    openedHere = printerOpen(sc) == 0;
  }
  if (printer.printOn || printer.deviceIsPrinter || openedHere) {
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
