// The output statements: ? and ?? lists, @ row, col, SAY, TYPE, BEEP,
// EJECT, SET ALTERNATE TO, the line break and the CLEAR family.
#include <cstring>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "core/termination.h"
#include "core/value_type.h"
#include "db/file_layer.h"
#include "statements/get_controls.h"
#include "statements/picture_output.h"
#include "statements/statement_context.h"
#include "statements/value_list_output.h"
#include "statements/variable_statements.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/picture_value.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/width_counters.h"
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

constexpr int kTypeLineMax = 99;
constexpr int kSayPictureWidth = 17;
constexpr int kUserAreas = 10;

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

void writeStandard(StatementContext& sc, const std::string& text) {
  outputAt(sc, outputRow(sc), outputColumn(sc), text.data(), static_cast<int>(text.size()),
           colorSlots().colorStandard);
}

// Opcode 69: every expression of the list is evaluated once, all of them
// before anything is written (so a failing value writes nothing of the
// list), and those values are written; a user function in the list runs
// once per value.
int opPrintList(Runtime& rt) {
  // A user function in the list may run statements that refill the
  // expression list: work from a copy.
  const int16_t* blocks[kListMax];
  int count = 0;
  while (count < kListMax && rt.regs.expressions[count].block) {
    blocks[count] = rt.regs.expressions[count].block;
    ++count;
  }
  writeValueList(rt, blocks, count);
  return 0;
}

}  // namespace

void writeValueList(Runtime& rt, const int16_t* const* blocks, int count) {
  // The values stay on the stack until written, which keeps their texts
  // out of the temporaries' reach; each keeps the display width its own
  // expression tracked.
  WidthCounters widths[kListMax];
  StackEntry* const values = rt.stack.top;
  for (int i = 0; i < count; ++i) {
    EvaluateBlock(rt, blocks[i]);
    widths[i] = rt.widths;
  }
  // Each expression leaves exactly its one value.
  if (rt.stack.top - values != count) raiseError(kErrMalformedCodeOrMissing);
  StatementContext& sc = statementContext(rt);
  const int memoWidth = sc.output.memoWidth;
  std::vector<MemoTail> tails;
  for (int i = 0; i < count; ++i) {
    if (i > 0) outputSpace(sc);
    const StackEntry value = values[i];
    if (value.type == kTypeMemo) {
      const int width = memoWidth > 0 ? memoWidth : 1;
      const char* p = value.text ? value.text : "";
      int column = outputColumn(sc);
      std::string first = takeMemoLine(p, width);
      first.resize(static_cast<size_t>(width), ' ');
      writeStandard(sc, first);
      if (*p) tails.push_back({column, p});
    } else if (value.type == kTypePicture) {
      if (value.picture) listPicture(sc, value.picture);
    } else {
      // A copy on top for the conversion, which pops it.
      pushEntry(rt.stack, value.type) = value;
      rt.widths = widths[i];
      writeStandard(sc, valueToText(rt));
    }
  }
  rt.stack.top = values;
  // The further lines of Memo values, each under its first line.
  while (!tails.empty()) {
    outputNewline(sc);
    std::vector<MemoTail> next;
    for (MemoTail& tail : tails) {
      const int width = memoWidth > 0 ? memoWidth : 1;
      outputSpaces(sc, tail.column - outputColumn(sc));
      const char* p = tail.text.c_str();
      writeStandard(sc, takeMemoLine(p, width));
      if (*p) next.push_back({tail.column, p});
    }
    tails.swap(next);
  }
}

namespace {

int popCoordinate(Runtime& rt) {
  int32_t v = popInteger32(rt);
  return v < 0 ? 0 : (v > 0x7FFF ? 0x7FFF : static_cast<int>(v));
}

// Opcode 71: the position for the SAY or GET that follows.
int opPosition(Runtime& rt) {
  const int col = popCoordinate(rt);
  const int row = popCoordinate(rt);
  StatementContext& sc = statementContext(rt);
  if (sc.printer.deviceIsPrinter) {
    printerMoveTo(sc, row, col);
  } else {
    consoleSetCursor(row, col);
    if (sc.output.alternateOn) alternateMoveTo(sc, row, col);
  }
  return 1;
}

// Opcode 74.
int opSay(Runtime& rt) {
  if (peekEntry(rt.stack).type == kTypePicture) {
    const uint8_t* picture = popEntry(rt.stack).picture;
    if (picture) sayPicture(statementContext(rt), picture);
    return 0;
  }
  std::string formatted;
  const char* text;
  if (rt.regs.option1 & kOptionPicture) {
    rt.widths.width = kSayPictureWidth;
    formatted = popFormattedByPicture(rt, rt.regs.text2);
    text = formatted.c_str();
  } else {
    text = valueToText(rt);
  }
  {
    // SAY reaches the printer only through the device switch.
    StatementContext& sc = statementContext(rt);
    PrintSwitchGuard guard(sc.printer);
    sc.printer.printOn = 0;
    outputText(sc, text);
  }
  consoleSetCursor(consoleRow(), consoleCol() + 1);
  return 0;
}

// Opcode 76: TYPE file [TO PRINTER].
int opType(Runtime& rt) {
  const std::string name = rt.regs.fileName;
  std::string path = resolveCaseInsensitive(name);
  StatementContext& sc = statementContext(rt);
  PrintSwitchGuard guard(sc.printer);
  int file = fileOpenWithFallback(path, FM_READAHEAD);
  if (file < 0)
    raiseErrorWithText(name, lastFileError() ? lastFileError() : kErrNotFoundOrRenameFailed);
  if (rt.regs.option1 & kOptionToPrinter) {
    sc.printer.printOn = 1;
    printerEnsureOpen(sc);
  }
  // The file as it stands now, the alternate output written so far
  // included: TYPE of the alternate file would otherwise read back the
  // lines it writes into it, without end.
  if (sc.alternate.handle >= 0) fileFlush(sc.alternate.handle);
  const long long size = fileSize(file);
  int result = 0;
  try {
    outputNewline(sc);
    char line[kTypeLineMax + 2];
    while (fileSeek(file, 0, 1) < size &&
           (result = fileReadLine(line, kTypeLineMax, file, true)) > 0) {
      size_t n = std::strlen(line);
      line[n] = '\n';
      line[n + 1] = 0;
      outputText(sc, line);
    }
  } catch (...) {
    fileClose(file);
    throw;
  }
  const int error = lastFileError();
  fileClose(file);
  if (result < 0) raiseErrorWithText(name, error);
  return 0;
}

int opBeep(Runtime&) {
  consoleBeep();
  return 0;
}

void clearScreen() {
  consoleClear();
  consoleSetCursor(0, 0);
}

int opClearScreen(Runtime&) {
  clearScreen();
  return 0;
}

void clearAll(Runtime& rt) {
  for (int area = 0; area < kUserAreas; ++area) rt.workAreas.closeTable(rt, area);
  consoleSetCursor(0, 0);
  statementContext(rt).printer.prow = 0;
  rt.regs.defaultArea = rt.regs.clauseArea = 0;
  releaseAllVariables(rt);
}

int opClearAll(Runtime& rt) {
  clearAll(rt);
  return 0;
}

// Opcode 92, by option word 1.
int opClear(Runtime& rt) {
  switch (rt.regs.option1) {
    case kClearGets: clearGets(rt); break;
    case kClearScreen: clearScreen(); break;
    case kClearGetsAndScreen:
      // In a format routine placing GETs only the screen goes: the GETs
      // placed so far belong to the READ that runs it.
      if (!rt.gets.formatPlacing) clearGets(rt);
      clearScreen();
      break;
    case kClearMemory: releaseAllVariables(rt); break;
    default:
      clearGets(rt);
      clearAll(rt);
      clearScreen();
      break;
  }
  return 0;
}

int opNewline(Runtime& rt) {
  outputNewline(statementContext(rt));
  return 0;
}

int opEject(Runtime& rt) {
  printerEject(statementContext(rt));
  return 0;
}

// Opcode 153; without a file name the alternate file is closed.
int opSetAlternate(Runtime& rt) {
  const std::string name = rt.regs.fileName;
  AlternateFile& alternate = statementContext(rt).alternate;
  if (name.find_first_not_of(' ') == std::string::npos) {
    alternateClose(alternate);
    return 0;
  }
  if (alternateOpen(alternate, name.c_str()) != 0)
    raiseErrorWithText(name, kErrTooManyFilesOrNotCreated);
  return 0;
}

}  // namespace

void closeOutputFiles(Runtime& rt) {
  StatementContext& sc = statementContext(rt);
  alternateClose(sc.alternate);
  printerClose(sc);
}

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
}

}  // namespace quorix
