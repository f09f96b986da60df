/*
 * Sends text to the printer, the console and the alternate file, and answers where the next piece
 * would land. The helpers end in outputAt; those given no position first ask outputRow and
 * outputColumn, so what they write depends on where the answering channel stands at that moment.
 */
#include "statements/output_router.h"

#include <cstdio>
#include <cstring>

#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_operations.h"
#include "ui/console_state.h"

namespace quorix {

void outputAt(StatementContext& sc, int row, int col, const char* text, int length, int attr) {
  if (length <= 0) return;
  const PrinterChannel& printer = sc.printer;
  // The early return keeps the console, printOn and the alternate file out of it while the device
  // switch is on.
  if (printer.deviceIsPrinter) {
    printerWriteAt(sc, row, col, text, length);
    return;
  }
  if (consoleOutputSwitch()) consoleSay(row, col, text, length, attr);
  if (printer.printOn) printerWrite(sc, text, length);
  // The alternate file continues at its own row and column; the caller's row and col apply to the
  // console only.
  if (sc.output.alternateOn)
    alternateWrite(sc.alternate, sc.alternate.row, sc.alternate.column, text, length);
}

int outputRow(const StatementContext& sc) {
  if (sc.printer.deviceIsPrinter) return sc.printer.prow;
  if (consoleOutputSwitch()) return consoleRow();
  if (sc.printer.printOn) return sc.printer.prow;
  return sc.alternate.row;
}

// Must test the switches in the same order as outputRow, or a position could pair one channel's
// row with another's column.
int outputColumn(const StatementContext& sc) {
  if (sc.printer.deviceIsPrinter) return sc.printer.pcol;
  if (consoleOutputSwitch()) return consoleCol();
  if (sc.printer.printOn) return sc.printer.pcol;
  return sc.alternate.column;
}

void outputTextAttr(StatementContext& sc, int row, int col, const char* text, int attr) {
  if (!text || !*text) return;
  outputAt(sc, row, col, text, static_cast<int>(std::strlen(text)), attr);
}

void outputTextAt(StatementContext& sc, int row, int col, const char* text) {
  outputTextAttr(sc, row, col, text, colorSlots().colorSay);
}

void outputText(StatementContext& sc, const char* text) {
  outputTextAt(sc, outputRow(sc), outputColumn(sc), text);
}

void outputChar(StatementContext& sc, char ch, int attr) {
  outputAt(sc, outputRow(sc), outputColumn(sc), &ch, 1, attr);
}

void outputSpace(StatementContext& sc) { outputChar(sc, ' ', colorSlots().colorStandard); }

// Zero or a negative n writes nothing, which writeValueList can rely on when the column is already
// reached.
void outputSpaces(StatementContext& sc, int n) {
  while (n-- > 0) outputSpace(sc);
}

void outputNewline(StatementContext& sc) {
  outputChar(sc, '\r', colorSlots().colorStandard);
  outputChar(sc, '\n', colorSlots().colorStandard);
}

}  // namespace quorix
