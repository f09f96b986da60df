// The output statements: ? and ?? lists, @ row, col, SAY, TYPE, BEEP,
// EJECT, SET ALTERNATE TO, the line break and the CLEAR family.
#include <cstring>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/file_layer.h"
#include "vm/display_text.h"
#include "vm/evaluate_block.h"
#include "vm/operands.h"
#include "vm/width_counters.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/termination.h"
#include "statements/alternate_file.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "statements/variable_statements.h"
#include "vm/variables.h"
#include "vm/work_area_seam.h"
#include "ui/console.h"
#include "ui/console_colors.h"

namespace quorix {


namespace {

constexpr int kTypeLineMax = 99;
constexpr int kSayPictureWidth = 17;
constexpr int kUserAreas = 10;

// Restores the print switch however the statement ends.
struct PrintSwitchGuard {
  int16_t saved = gPrinter.printOn;
  ~PrintSwitchGuard() { gPrinter.printOn = saved; }
};

// A Memo value of a ? list: the lines after its first, written under it
// once the list's first line is done.
struct MemoTail {
  int column;
  std::string text;
};

// Cuts the next line of at most `width` characters off a memo text; line
// ends in the text end a line too.
std::string takeMemoLine(const char*& p, int width) {
  std::string line;
  while (*p && *p != '\r' && *p != '\n' && static_cast<int>(line.size()) < width) line += *p++;
  if (*p == '\r') ++p;
  if (*p == '\n') ++p;
  return line;
}

void writeStandard(const std::string& text) {
  outputAt(outputRow(), outputColumn(), text.data(), static_cast<int>(text.size()),
           gColorSlots.colorStandard);
}

// Opcode 69: every expression of the list is evaluated once, all of them
// before anything is written (so a failing value writes nothing of the
// list), and those values are written; a user function in the list runs
// once per value.
int opPrintList() {
  // A user function in the list may run statements that refill the
  // expression list: work from a copy.
  const int16_t* blocks[kListMax];
  int count = 0;
  while (count < kListMax && gRegs.expressions[count].block) {
    blocks[count] = gRegs.expressions[count].block;
    ++count;
  }
  // The values stay on the stack until written, which keeps their texts
  // out of the temporaries' reach; each keeps the display width its own
  // expression tracked.
  WidthCounters widths[kListMax];
  StackEntry* const values = gStack.top;
  for (int i = 0; i < count; ++i) {
    EvaluateBlock(blocks[i]);
    widths[i] = gWidths;
  }
  // Each expression leaves exactly its one value.
  if (gStack.top - values != count) raiseError(kErrMalformedCodeOrMissing);
  std::vector<MemoTail> tails;
  for (int i = 0; i < count; ++i) {
    if (i > 0) outputSpace();
    const StackEntry value = values[i];
    if (value.type == kTypeMemo) {
      const int width = gMemoWidth > 0 ? gMemoWidth : 1;
      const char* p = value.text ? value.text : "";
      int column = outputColumn();
      std::string first = takeMemoLine(p, width);
      first.resize(static_cast<size_t>(width), ' ');
      writeStandard(first);
      if (*p) tails.push_back({column, p});
    } else if (value.type == kTypePicture) {
      if (value.picture && gOutputHooks.drawPicture) gOutputHooks.drawPicture(value.picture);
    } else {
      // A copy on top for the conversion, which pops it.
      pushEntry(value.type) = value;
      gWidths = widths[i];
      writeStandard(valueToText());
    }
  }
  gStack.top = values;
  // The further lines of Memo values, each under its first line.
  while (!tails.empty()) {
    outputNewline();
    std::vector<MemoTail> next;
    for (MemoTail& tail : tails) {
      const int width = gMemoWidth > 0 ? gMemoWidth : 1;
      outputSpaces(tail.column - outputColumn());
      const char* p = tail.text.c_str();
      writeStandard(takeMemoLine(p, width));
      if (*p) next.push_back({tail.column, p});
    }
    tails.swap(next);
  }
  return 0;
}

int popCoordinate() {
  int32_t v = popInteger32();
  return v < 0 ? 0 : (v > 0x7FFF ? 0x7FFF : static_cast<int>(v));
}

// Opcode 71: the position for the SAY or GET that follows.
int opPosition() {
  const int col = popCoordinate();
  const int row = popCoordinate();
  if (gPrinter.deviceIsPrinter) {
    printerMoveTo(row, col);
  } else {
    consoleSetCursor(row, col);
    if (gAlternateOn) alternateMoveTo(row, col);
  }
  return 1;
}

// Opcode 74.
int opSay() {
  if (peekEntry().type == kTypePicture) {
    const uint8_t* picture = popEntry().picture;
    if (picture && gOutputHooks.drawPicture) gOutputHooks.drawPicture(picture);
    return 0;
  }
  if (gRegs.option1 & kOptionPicture) gWidths.width = kSayPictureWidth;
  const char* text = valueToText();
  {
    // SAY reaches the printer only through the device switch.
    PrintSwitchGuard guard;
    gPrinter.printOn = 0;
    outputText(text);
  }
  consoleSetCursor(consoleRow(), consoleCol() + 1);
  return 0;
}

// Opcode 76: TYPE file [TO PRINTER].
int opType() {
  const std::string name = gRegs.fileName;
  const std::string path = resolveCaseInsensitive(name);
  PrintSwitchGuard guard;
  int file = fileOpen(path.c_str(), FM_READAHEAD);
  if (file < 0) raiseErrorWithText(name, fileError ? fileError : kErrNotFoundOrRenameFailed);
  if (gRegs.option1 & kOptionToPrinter) {
    gPrinter.printOn = 1;
    printerEnsureOpen();
  }
  // The file as it stands now, the alternate output written so far
  // included: TYPE of the alternate file would otherwise read back the
  // lines it writes into it, without end.
  if (gAlternate.handle >= 0) fileFlush(gAlternate.handle);
  const long long size = fileSize(file);
  int result = 0;
  try {
    outputNewline();
    char line[kTypeLineMax + 2];
    while (fileSeek(file, 0, 1) < size &&
           (result = fileReadLine(line, kTypeLineMax, file, true)) > 0) {
      size_t n = std::strlen(line);
      line[n] = '\n';
      line[n + 1] = 0;
      outputText(line);
    }
  } catch (...) {
    fileClose(file);
    throw;
  }
  const int error = fileError;
  fileClose(file);
  if (result < 0) raiseErrorWithText(name, error);
  return 0;
}

int opBeep() {
  consoleBeep();
  return 0;
}

void clearScreen() {
  consoleClear();
  consoleSetCursor(0, 0);
}

int opClearScreen() {
  clearScreen();
  return 0;
}

void clearGets(bool readToo) {
  if (gOutputHooks.clearGets) gOutputHooks.clearGets(readToo);
}

void clearAll() {
  clearGets(true);
  if (gWorkAreaSeam.closeTable)
    for (int area = 0; area < kUserAreas; ++area) gWorkAreaSeam.closeTable(area);
  consoleSetCursor(0, 0);
  gPrinter.prow = 0;
  gRegs.defaultArea = gRegs.clauseArea = 0;
  releaseAllVariables();
}

int opClearAll() {
  clearAll();
  return 0;
}

// Opcode 92, by option word 1.
int opClear() {
  switch (gRegs.option1) {
    case kClearGets:
      clearGets(false);
      break;
    case kClearScreen:
      clearScreen();
      break;
    case kClearGetsAndScreen:
      if (!gOutputHooks.formatRoutineActive || !gOutputHooks.formatRoutineActive())
        clearGets(false);
      clearScreen();
      break;
    case kClearMemory:
      releaseAllVariables();
      break;
    default:
      clearGets(false);
      clearAll();
      clearScreen();
      break;
  }
  return 0;
}

int opNewline() {
  outputNewline();
  return 0;
}

int opEject() {
  printerEject();
  return 0;
}

// Opcode 153; without a file name the alternate file is closed.
int opSetAlternate() {
  const std::string name = gRegs.fileName;
  if (name.find_first_not_of(' ') == std::string::npos) {
    alternateClose();
    return 0;
  }
  if (alternateOpen(name.c_str()) != 0) raiseErrorWithText(name, kErrTooManyFilesOrNotCreated);
  return 0;
}

void closeOutputFiles() {
  alternateClose();
  printerClose();
}

}  // namespace

void registerOutputStatements() {
  setStatementHandler(kStmtPrintList, opPrintList);
  setStatementHandler(kStmtPosition, opPosition);
  setStatementHandler(kStmtSay, opSay);
  setStatementHandler(kStmtType, opType);
  setStatementHandler(kStmtBeep, opBeep);
  setStatementHandler(kStmtClearScreen, opClearScreen);
  setStatementHandler(kStmtClearScreen84, opClearScreen);
  setStatementHandler(kStmtClear, opClear);
  setStatementHandler(kStmtNewLine, opNewline);
  setStatementHandler(kStmtEject, opEject);
  setStatementHandler(kStmtSetAlternate, opSetAlternate);
  setStatementHandler(kStmtClearAll, opClearAll);
  addTerminationStep(closeOutputFiles);
}

}  // namespace quorix
