// Drawing on a console window: the drawing objects (boxes, cell lines,
// drawn lines, rounded rectangles, text in a font slot), their removal by
// a region clear, and the cell marks that menus and BROWSE use. Record
// level, so that it is the same with and without a display.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/console_record.h"

namespace quorix {

// A pending pixel position for the next text or box (the position request).
struct PixelRequest {
  bool pending = false;
  int x = 0;
  int y = 0;
};

// A window holds at most this many drawing objects: more than any screen
// shows, and a program that draws in a loop without clearing stops with
// error 9 instead of taking memory and repaint time without end (a picture
// object keeps an image of up to 64 KB).
constexpr size_t kMaxDrawObjects = 4096;

// Appends an object with the next id and tells the view to draw it; error
// 9 when the window holds kMaxDrawObjects already.
DrawObject& addObject(ConsoleRecord& record, DrawObject object);

// A box from the cursor cell to (r2, c2), `frames` frames (0 means 1, -1
// one); with a pixel request the first corner is that pixel and (r2, c2)
// are pixels. Cleared: the request.
void drawBox(ConsoleRecord& record, PixelRequest& request, int r2, int c2, int frames,
             uint16_t attr);
// A horizontal or vertical line from the cursor cell to (r2, c2).
void drawCellLine(ConsoleRecord& record, int r2, int c2, int strokes, uint16_t attr);
// The drawn line; cells go to their centres unless `pixels`. With y2 or x2
// negative the line runs from the last point drawn to (y1, x1).
void drawPixelLine(ConsoleRecord& record, int y1, int x1, int y2, int x2, bool pixels,
                   uint16_t attr);
// Returns 1 (nothing drawn) when the rectangle is empty, else 0.
int drawRoundRect(ConsoleRecord& record, int top, int left, int bottom, int right, bool cells,
                  uint16_t attr);
// Text in a font slot at the requested pixel or at the cursor cell.
void drawFontText(ConsoleRecord& record, PixelRequest& request, const char* text, int length,
                  int fontSlot, uint16_t attr);

// The pixel rectangle a region clear tests an object against; false for
// objects a region clear never removes (drawn lines, metafiles).
bool objectBounds(const ConsoleRecord& record, const DrawObject& object, int& x1, int& y1, int& x2,
                  int& y2);
// Removes the objects that overlap the pixels of cells (r1, c1) to (r2, c2)
// (a shared edge counts).
void removeObjectsInRegion(ConsoleRecord& record, int r1, int c1, int r2, int c2);
// Region clear: the objects there, then rows r1..r2, columns c1..c2
// inclusive, in the window background.
void clearRegion(ConsoleRecord& record, int r1, int c1, int r2, int c2);

void invertCells(ConsoleRecord& record, int row, int col, int length);
void frameCells(ConsoleRecord& record, int row, int col, int length, bool black);

}  // namespace quorix
