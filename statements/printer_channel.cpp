// The printer channel's character printer, writing to a file. Page handling
// (page length, margins, ejects) is the channel's own.
#include "statements/printer_channel.h"

#include <cstdlib>
#include <cstring>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "statements/alternate_file.h"
#include "statements/output_router.h"
#include "ui/console_state.h"

namespace quorix {

PrinterChannel gPrinter;

namespace {

char gPrinterPath[4096];

void blankLines(int n) {
  int16_t saved = gPrinter.pageLength;
  gPrinter.pageLength = 0;
  for (int i = 0; i < n; ++i) printerNewLine();
  gPrinter.pageLength = saved;
}

void sendRaw(char ch) {
  if (gPrinter.failed) {
    // The text must not be lost: it shows on the console instead.
    consoleSetOutputSwitch(true);
    return;
  }
  if (gPrinter.handle < 0) printerOpen();
  if (gPrinter.handle < 0) {
    gPrinter.failed = 1;
    return;
  }
  if (fileWrite(gPrinter.handle, &ch, 1) < 1) {
    fileClose(gPrinter.handle);
    gPrinter.handle = -1;
    gPrinter.failed = 1;
  }
}

}  // namespace

int printerOpen() {
  if (gPrinter.handle >= 0) printerClose();
  gPrinter.prow = gPrinter.pcol = 0;
  const char* target = std::getenv(kPrinterFileSetting);
  if (!target || !*target || std::strlen(target) >= sizeof gPrinterPath) return kErrPrinterPortOrUnusable;
  std::strcpy(gPrinterPath, target);
  int file = fileOpen(gPrinterPath, FM_READWRITE);
  if (file >= 0) {
    fileSeek(file, 0, 2);
  } else {
    file = fileCreate(gPrinterPath, FM_READWRITE);
    if (file < 0) return kErrPrinterPortOrUnusable;
  }
  gPrinter.handle = static_cast<int16_t>(file);
  gPrinter.failed = 0;
  return 0;
}

void printerEnsureOpen() {
  if (gPrinter.handle < 0) printerOpen();
}

void printerClose() {
  gPrinter.prow = gPrinter.pcol = 0;
  if (gPrinter.handle >= 0) fileClose(gPrinter.handle);
  gPrinter.handle = -1;
}

void printerPutChar(char ch) {
  if (gPrinter.ejectPending) {
    gPrinter.ejectPending = 0;
    blankLines(gPrinter.topMargin);
    gPrinter.prow = gPrinter.topMargin;
    gPrinter.pcol = 0;
  }
  if (gPrinter.lineStart) {
    gPrinter.lineStart = 0;
    for (int i = 0; i < gPrinter.leftMargin; ++i) sendRaw(' ');
  }
  sendRaw(ch);
  ++gPrinter.pcol;
  if (ch == '\n') {
    gPrinter.lineStart = 1;
    ++gPrinter.prow;
    gPrinter.pcol = 0;
    if (gPrinter.pageLength != 0 && gPrinter.prow >= gPrinter.pageLength) printerEject();
  } else if (ch == '\r') {
    gPrinter.pcol = 0;
  }
}

void printerWrite(const char* text, int length) {
  for (int i = 0; i < length; ++i) printerPutChar(text[i]);
}

void printerNewLine() {
  printerPutChar('\r');
  printerPutChar('\n');
}

void printerWriteAt(int row, int col, const char* text, int length) {
  if (row > gPrinter.prow && gPrinter.pageLength != 0 && row >= gPrinter.pageLength) {
    row %= gPrinter.pageLength;
    printerEject();
  }
  // A row above the position (after an eject rows start at the top
  // margin) is taken where the printer stands.
  while (gPrinter.prow < row) printerNewLine();
  while (gPrinter.pcol < col) printerPutChar(' ');
  int i = 0;
  while (i < length && (text[i] == '\r' || text[i] == '\n')) printerPutChar(text[i++]);
  printerWrite(text + i, length - i);
}

void printerMoveTo(int row, int col) {
  if (row < gPrinter.prow) {
    printerEject();
    gPrinter.ejectPending = 0;
    gPrinter.prow = gPrinter.pcol = 0;
  } else if (gPrinter.pageLength != 0 && row >= gPrinter.pageLength) {
    row %= gPrinter.pageLength;
    printerEject();
  }
  while (gPrinter.prow < row) printerNewLine();
  if (col < gPrinter.pcol) {
    printerWrite("**", 2);
  } else {
    while (gPrinter.pcol < col) printerPutChar(' ');
  }
}

void printerEject() {
  bool openedHere = false;
  if (gAlternateOn) {
    alternateFormFeed();
  } else if (!gPrinter.printOn && !gPrinter.deviceIsPrinter) {
    openedHere = printerOpen() == 0;
  }
  if (gPrinter.printOn || gPrinter.deviceIsPrinter || openedHere) {
    printerPutChar('\f');
    gPrinter.lineStart = 1;
  } else {
    return;
  }
  if (openedHere) printerClose();
  gPrinter.prow = gPrinter.topMargin;
  gPrinter.pcol = 0;
  gPrinter.ejectPending = 1;
}

void resetPrinterChannel() {
  printerClose();
  gPrinter = PrinterChannel{};
}

}  // namespace quorix
