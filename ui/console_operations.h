// The clears, marks and drawing objects of the current output window, as
// the statements and functions call them. Every one leaves the current
// attribute at the standard colour.
#pragma once

namespace quorix {

// The cursor's row from the cursor to the last visible column.
void consoleClearRestOfRow();
// From the cursor to the end of its row and every following visible row.
void consoleClearToEnd();
// Rows r1..r2, columns c1..c2 inclusive, and the drawing objects there.
void consoleClearRegion(int r1, int c1, int r2, int c2);
void consoleInvert(int row, int col, int length);
void consoleFrameCells(int row, int col, int length, bool black);

// The next text (or box) at pixel (x, y) of the current window.
void consoleRequestPixelPosition(int x, int y);
// Takes the pending pixel position (false when there is none).
bool consoleTakePixelRequest(int& x, int& y);
// Font slot 0 to 15 (anything else: 0) for the text that follows.
void consoleSelectFontSlot(int slot);
int consoleFontSlot();

// The console leg of @ SAY: text in a font slot other than 0, or at a
// requested pixel, becomes a text object; otherwise it is written in the
// grid at (row, col).
void consoleSay(int row, int col, const char* text, int length, int attr);

// Drawing objects in the say colour; see console_drawing.h.
void consoleDrawBox(int r2, int c2, int frames);
void consoleDrawCellLine(int r2, int c2, int strokes);
void consoleDrawPixelLine(int y1, int x1, int y2, int x2, bool pixels);
int consoleDrawRoundRect(int top, int left, int bottom, int right, int attr, bool cells);

}  // namespace quorix
