#include "statements/form_output.h"

#include <algorithm>

#include "core/errors.h"
#include "core/form_layout.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "statements/statement_context.h"
#include "vm/runtime.h"

namespace quorix {

FormOutput::FormOutput(Runtime& rt, int options, const std::string& fileName)
    : sc_(statementContext(rt)),
      toPrinter_((options & kFormToPrinter) != 0),
      toFile_((options & kFormToFile) != 0),
      savedPrintOn_(sc_.printer.printOn) {
  if (toFile_) {
    if (int error = alternateOpen(file_, fileName.c_str())) raiseErrorWithText(fileName, error);
    return;
  }
  if (toPrinter_) {
    sc_.printer.printOn = 1;
    printerEnsureOpen(sc_);
  }
}

FormOutput::~FormOutput() {
  if (toFile_) {
    alternateClose(file_);
    return;
  }
  if (!toPrinter_) return;
  sc_.printer.printOn = savedPrintOn_;
  // What the report printed goes out now: a print queue receives its job,
  // a print job its last page.
  printerClose(sc_);
}

void FormOutput::text(const std::string& piece) {
  if (!toFile_) {
    outputText(sc_, piece.c_str());
    return;
  }
  // The file layer writes pieces of a bounded size.
  for (size_t at = 0; at < piece.size(); at += kAlternatePieceMax) {
    const int n = static_cast<int>(std::min<size_t>(kAlternatePieceMax, piece.size() - at));
    alternateWrite(file_, file_.row, file_.column, piece.data() + at, n);
  }
}

void FormOutput::newline() {
  if (toFile_)
    text("\r\n");
  else
    outputNewline(sc_);
}

void FormOutput::eject() {
  if (toFile_)
    text("\f");
  else if (toPrinter_)
    printerEject(sc_);
}

}  // namespace quorix
