/*
 * Applies the drawing and clearing operations to the current console. Each one hides the caret
 * first and hands the work to the record-level functions; those that clear or draw objects then
 * return the output attribute to colorStandard. A requested pixel position and a chosen font slot
 * wait in one static state until a later call uses them.
 */
#include "ui/console_operations.h"

#include "ui/caret.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_drawing.h"
#include "ui/console_record.h"
#include "ui/console_state.h"

namespace quorix {
namespace {

// Belongs to no window: a request made under one console is used by whichever console is current
// at the next text or box.
struct DrawingState {
  PixelRequest request;
  int fontSlot = 0;
};

DrawingState& drawing() {
  static DrawingState state;
  return state;
}

uint16_t sayColor() { return colorSlots().colorSay; }

void standardColor() { consoleSetAttribute(colorSlots().colorStandard); }

}  // namespace

void consoleClearRestOfRow() {
  caretHide();
  ConsoleRecord& record = currentConsole();
  // Filled with the window's own background, which may differ from the colorStandard set
  // afterwards for later output.
  clearCells(record, record.cursorRow, record.cursorCol, record.visibleCols,
             static_cast<uint8_t>(record.background));
  standardColor();
}

void consoleClearToEnd() {
  caretHide();
  ConsoleRecord& record = currentConsole();
  clearToEnd(record, static_cast<uint8_t>(record.background));
  standardColor();
}

void consoleClearRegion(int r1, int c1, int r2, int c2) {
  caretHide();
  clearRegion(currentConsole(), r1, c1, r2, c2);
  standardColor();
}

void consoleInvert(int row, int col, int length) {
  caretHide();
  invertCells(currentConsole(), row, col, length);
}

void consoleFrameCells(int row, int col, int length, bool black) {
  caretHide();
  // The view places grid columns past the first visible one.
  frameCells(currentConsole(), row, col, length, black);
}

void consoleRequestPixelPosition(int x, int y) {
  PixelRequest& request = drawing().request;
  // Only one request is held; a second one before any drawing replaces the first.
  request.pending = true;
  request.x = x;
  request.y = y;
}

// Hands the request over once and clears it, so the next text or box is placed by the cursor
// again. Without a request x and y stay untouched.
bool consoleTakePixelRequest(int& x, int& y) {
  PixelRequest& request = drawing().request;
  if (!request.pending) return false;
  request.pending = false;
  x = request.x;
  y = request.y;
  return true;
}

// Slot 0 means ordinary grid text, so a number outside 0 to 15 falls back to that.
void consoleSelectFontSlot(int slot) { drawing().fontSlot = slot < 0 || slot > 15 ? 0 : slot; }

int consoleFontSlot() { return drawing().fontSlot; }

void consoleSay(int row, int col, const char* text, int length, int attr) {
  caretHide();
  DrawingState& state = drawing();
  // Either condition makes the text a drawing object, so a pixel position works with slot 0 too.
  if (state.fontSlot != 0 || state.request.pending) {
    ConsoleRecord& record = currentConsole();
    // drawFontText falls back to the cursor cell when only a slot was chosen, so the cursor must
    // be placed first. It does not move the cursor past the text.
    setCursor(record, row, col);
    drawFontText(record, state.request, text, length, state.fontSlot, static_cast<uint16_t>(attr));
    // A text object takes the slot once; later text is in the grid again.
    state.fontSlot = 0;
    standardColor();
    return;
  }
  consoleSetAttribute(attr);
  consoleSetCursor(row, col);
  consoleWrite(text, length);
}

void consoleDrawBox(int r2, int c2, int frames) {
  caretHide();
  // Uses up a pending pixel position, but leaves a chosen font slot for the next text.
  drawBox(currentConsole(), drawing().request, r2, c2, frames, sayColor());
  standardColor();
}

void consoleDrawCellLine(int r2, int c2, int strokes) {
  caretHide();
  drawCellLine(currentConsole(), r2, c2, strokes, sayColor());
  standardColor();
}

void consoleDrawPixelLine(int y1, int x1, int y2, int x2, bool pixels) {
  caretHide();
  drawPixelLine(currentConsole(), y1, x1, y2, x2, pixels, sayColor());
  standardColor();
}

int consoleDrawRoundRect(int top, int left, int bottom, int right, int attr, bool cells) {
  caretHide();
  int result =
      drawRoundRect(currentConsole(), top, left, bottom, right, cells, static_cast<uint16_t>(attr));
  // Runs for an empty rectangle as well, so the attribute is reset whatever the result.
  standardColor();
  return result;
}

}  // namespace quorix
