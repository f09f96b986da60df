#include "statements/print_job_channel.h"

#include <algorithm>

#include "core/error_numbers.h"
#include "platform/print_job.h"
#include "statements/printer_channel.h"
#include "statements/statement_context.h"
#include "ui/frontend.h"
#include "ui/gui_frontend.h"
#include "ui/message_boxes.h"

namespace quorix {

namespace {

const char* const kPrintingPage = "Printing a Page";

// Draws a run at the print position and moves past it. A run longer than
// the run buffer goes in pieces, each after the last, so no text is cut.
void drawRun(PrinterChannel& printer, const char* text, int length) {
  for (int done = 0; done < length; done += kPrintJobRunSize) {
    const int piece = std::min(kPrintJobRunSize, length - done);
    printer.job->drawText(printer.pcol * printer.charWidth, printer.prow * printer.lineHeight,
                          std::string(text + done, static_cast<size_t>(piece)));
    printer.pcol = static_cast<int16_t>(printer.pcol + piece);
  }
}

}  // namespace

bool printJobActive(const StatementContext& sc) { return sc.printer.job != nullptr; }

void printJobStart(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  if (printer.job) return;
  // A run with windows paints with their application; only a batch run
  // lets the job make its own, windowless one.
  if (!batchMode()) guiStartWindows();
  std::string error;
  for (;;) {
    printer.job = platform::startPrintJob(kPrintJobName, error);
    if (printer.job) break;
    const int answer = printerNotResponding();
    if (answer != kAnswerRetry) {
      // As with a port: after Ignore, switching the printer on does not
      // ask again until a target is set.
      printer.portIgnored = answer == kAnswerIgnore;
      printer.failed = 1;
      return;
    }
  }
  printer.failed = 0;
  platform::PrintJob& job = *printer.job;
  const int dpi = job.dotsPerInchY();
  // Six lines to the inch.
  int height = dpi * 10 / 60;
  if (dpi * 10 % 60 > 30) ++height;
  job.selectTextFont(height, printer.lineHeight, printer.charWidth);
  printer.lineHeight = std::max(printer.lineHeight, 1);
  printer.charWidth = std::max(printer.charWidth, 1);
  printer.linesPerPage = job.pageHeight() / printer.lineHeight - 6;
  printer.prow = printer.pcol = 0;
  const int columns = job.pageWidth() / printer.charWidth - printer.leftMargin - 1;
  // A page larger than a character printer's keeps its text off the edges.
  if (printer.linesPerPage > 60 && printer.topMargin <= 0) printer.topMargin = 4;
  if (columns > 80 && printer.leftMargin <= 0) printer.leftMargin = 4;
  printer.prow = static_cast<int16_t>(printer.prow + printer.topMargin);
  printer.pcol = static_cast<int16_t>(printer.pcol + printer.leftMargin);
}

void printJobEnd(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  if (!printer.job) return;
  // The page in progress is the job's last; the device ends it with the job.
  printer.prow = printer.pcol = 0;
  printer.job->end();
  printer.job.reset();
}

void printJobNewPage(StatementContext& sc) {
  PrinterChannel& printer = sc.printer;
  if (printer.job && !printer.job->newPage()) {
    printer.failed = 1;
    fileErrorBox(kErrPrinterNotReady, kPrintingPage);
    printJobEnd(sc);
  }
  printer.prow = printer.topMargin;
  printer.pcol = 0;
}

void printJobPutChar(StatementContext& sc, char ch) {
  PrinterChannel& printer = sc.printer;
  if (ch == '\n' || ch == '\r') return;
  if (ch == '\f') {
    printJobNewPage(sc);
    return;
  }
  printer.job->drawText(printer.pcol * printer.charWidth, printer.prow * printer.lineHeight,
                        std::string(1, ch));
}

void printJobWrite(StatementContext& sc, const char* text, int length) {
  PrinterChannel& printer = sc.printer;
  int start = 0;
  for (int i = 0; i < length && printer.job; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    drawRun(printer, text + start, i - start);
    start = i + 1;
    if (text[i] != '\n') continue;
    printer.prow = static_cast<int16_t>(printer.prow + 1);
    printer.pcol = 0;
    const int limit = printer.pageLength != 0 && printer.pageLength < printer.linesPerPage
                          ? printer.pageLength
                          : printer.linesPerPage;
    if (printer.prow >= limit) printerEject(sc);
    printer.pcol = static_cast<int16_t>(printer.pcol + printer.leftMargin);
  }
  if (printer.job) drawRun(printer, text + start, length - start);
}

}  // namespace quorix
