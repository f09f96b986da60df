#include "statements/window_statements.h"

#include <algorithm>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_operations.h"
#include "ui/named_windows.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// SET STYLE TO: the style of the next window definition.
constexpr int kWindowStyleSetting = 41;

int popCoordinate(Runtime& rt) { return static_cast<int>(popInteger32(rt)); }

std::string popName(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

// Opcode 86: @ r, c alone.
int opClearRestOfRow(Runtime&) {
  consoleClearRestOfRow();
  return 0;
}

// Opcode 190: @ r, c CLEAR.
int opClearToEnd(Runtime&) {
  consoleClearToEnd();
  return 0;
}

// Opcode 87: @ r1, c1 CLEAR TO r2, c2; the cursor is the first corner.
int opClearRectangle(Runtime& rt) {
  const int c2 = popCoordinate(rt);
  const int r2 = popCoordinate(rt);
  consoleClearRegion(consoleRow(), consoleCol(), r2, c2);
  return 0;
}

// Opcode 88: @ r1, c1 TO r2, c2 [DOUBLE].
int opFrame(Runtime& rt) {
  const int c2 = popCoordinate(rt);
  const int r2 = popCoordinate(rt);
  consoleDrawBox(r2, c2, rt.regs.option1);
  return 0;
}

// Opcode 185: a cell line from the cursor, or a drawn line.
int opLine(Runtime& rt) {
  if (rt.regs.option1 == kLineCells) {
    const int c2 = popCoordinate(rt);
    const int r2 = popCoordinate(rt);
    consoleDrawCellLine(r2, c2, rt.regs.option2);
    return 0;
  }
  const int x2 = popCoordinate(rt);
  const int y2 = popCoordinate(rt);
  const int x1 = popCoordinate(rt);
  const int y1 = popCoordinate(rt);
  consoleDrawPixelLine(y1, x1, y2, x2, rt.regs.option2 == kLineInPixels);
  return 0;
}

// Opcode 199: the pixel of the next text; negatives become 0. Returns 1:
// the SAY follows in the same statement.
int opPositionRequest(Runtime& rt) {
  const int x = std::max(0, popCoordinate(rt));
  const int y = std::max(0, popCoordinate(rt));
  consoleRequestPixelPosition(x, y);
  return 1;
}

// Opcode 178: the font slot of the text that follows.
int opFont(Runtime& rt) {
  consoleSelectFontSlot(rt.regs.option1);
  return 0;
}

// Opcode 179: DEFINE WINDOW; no free slot is a full table. Without a
// STYLE clause the style is SET STYLE's, which one definition uses up.
int opDefineWindow(Runtime& rt) {
  const int right = popCoordinate(rt);
  const int bottom = popCoordinate(rt);
  const int left = popCoordinate(rt);
  const int top = popCoordinate(rt);
  int style = rt.regs.option1;
  if (style == kWindowStyleUnset) style = settingWord(statementContext(rt), kWindowStyleSetting);
  setSettingWord(rt, kWindowStyleSetting, kWindowStyleUnset);
  if (defineWindow(rt.regs.text2, top, left, bottom, right, style) < 0)
    raiseError(kErrOutOfMemoryOrTableFull);
  return 0;
}

// Opcode 180: a name, or a number (0 the main window, 1 to 10 the slots).
int opActivateWindow(Runtime& rt) {
  const uint16_t type = peekEntry(rt.stack).type;
  int result = -1;
  if (type == kTypeCharacter || type == kTypeMemo) {
    result = activateWindow(popName(rt));
  } else if (type == kTypeInteger || type == kTypeNumeric) {
    result = activateWindowByNumber(popCoordinate(rt));
  } else {
    popEntry(rt.stack);
    raiseError(kErrNotLogicalOrInvalidArgument);
  }
  if (result < 0) raiseError(kErrUnknownWindow);
  return 0;
}

// Opcode 181: RELEASE WINDOW name.
int opReleaseWindow(Runtime& rt) {
  if (releaseWindow(popName(rt)) < 0) raiseError(kErrUnknownWindow);
  return 0;
}

}  // namespace

int moveWindowVariant(Runtime& rt) {
  // The column is on top of each pair; with two pairs the bottom-right
  // corner comes first.
  int y2 = -1, x2 = -1;
  if (rt.regs.option2 & kMoveTwoCorners) {
    x2 = popCoordinate(rt);
    y2 = popCoordinate(rt);
  }
  const int x1 = popCoordinate(rt);
  const int y1 = popCoordinate(rt);
  const bool twoPairs = rt.regs.option2 & kMoveTwoCorners;
  if (twoPairs && (y1 < 0 || x1 < 0)) return 0;
  if (moveWindow(rt.regs.text2, y1, x1, y2, x2, rt.regs.option2 & kMoveInPixels) < 0)
    raiseError(kErrUnknownWindow);
  return 0;
}

void registerWindowStatements() {
  setStatementHandler(kStmtClearToEndOfRow, opClearRestOfRow);
  setStatementHandler(kStmtClearToEnd, opClearToEnd);
  setStatementHandler(kStmtClearRectangle, opClearRectangle);
  setStatementHandler(kStmtFrame, opFrame);
  setStatementHandler(kStmtLine, opLine);
  setStatementHandler(kStmtPositionRequest, opPositionRequest);
  setStatementHandler(kStmtFont, opFont);
  setStatementHandler(kStmtDefineWindow, opDefineWindow);
  setStatementHandler(kStmtActivateWindow, opActivateWindow);
  setStatementHandler(kStmtReleaseWindow, opReleaseWindow);
}

}  // namespace quorix
