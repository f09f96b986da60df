#include "statements/output_router.h"

#include <cstdio>
#include <cstring>

#include "statements/alternate_file.h"
#include "statements/printer_channel.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"

namespace quorix {

int16_t gAlternateOn = 0;
int16_t gMemoWidth = 50;
OutputHooks gOutputHooks;

namespace {

// The console leg of the router: the attribute, the position, the text.
void consoleSayAt(int row, int col, const char* text, int length, int attr) {
  consoleSetAttribute(attr);
  consoleSetCursor(row, col);
  consoleWrite(text, length);
}

}  // namespace

void outputAt(int row, int col, const char* text, int length, int attr) {
  if (length <= 0) return;
  if (gPrinter.deviceIsPrinter) {
    printerWriteAt(row, col, text, length);
    return;
  }
  if (consoleOutputSwitch()) consoleSayAt(row, col, text, length, attr);
  if (gPrinter.printOn) printerWrite(text, length);
  if (gAlternateOn) alternateWrite(gAlternate.row, gAlternate.column, text, length);
}

int outputRow() {
  if (gPrinter.deviceIsPrinter) return gPrinter.prow;
  if (consoleOutputSwitch()) return consoleRow();
  if (gPrinter.printOn) return gPrinter.prow;
  return gAlternate.row;
}

int outputColumn() {
  if (gPrinter.deviceIsPrinter) return gPrinter.pcol;
  if (consoleOutputSwitch()) return consoleCol();
  if (gPrinter.printOn) return gPrinter.pcol;
  return gAlternate.column;
}

void outputTextAttr(int row, int col, const char* text, int attr) {
  if (!text || !*text) return;
  outputAt(row, col, text, static_cast<int>(std::strlen(text)), attr);
}

void outputTextAt(int row, int col, const char* text) {
  outputTextAttr(row, col, text, gColorSlots.colorSay);
}

void outputText(const char* text) { outputTextAt(outputRow(), outputColumn(), text); }

void outputChar(char ch, int attr) { outputAt(outputRow(), outputColumn(), &ch, 1, attr); }

void outputSpace() { outputChar(' ', gColorSlots.colorStandard); }

void outputSpaces(int n) {
  while (n-- > 0) outputSpace();
}

void outputNewline() {
  outputChar('\r', gColorSlots.colorStandard);
  outputChar('\n', gColorSlots.colorStandard);
}

void outputNumber(int row, int col, int width, long value) {
  char text[32];
  if (width < 1) width = 1;
  if (width > 20) width = 20;
  int n = std::snprintf(text, sizeof text, "%*ld", width, value);
  // A number wider than its field shows its last digits, as a counter would.
  const char* shown = n > width ? text + (n - width) : text;
  outputAt(row, col, shown, width, gColorSlots.colorStandard);
}

}  // namespace quorix
