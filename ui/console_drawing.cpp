/*
 * Builds drawing objects from cell or pixel coordinates and keeps them in the console record. The
 * draw functions end in addObject, which checks the limit, gives the id and tells the view. Most
 * objects store pixels, but cell lines keep rows and columns until objectBounds converts them. A
 * region clear asks objectBounds which objects to drop before it blanks the cells. Menu marks go
 * straight to the view and leave the record unchanged.
 */
#include "ui/console_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "ui/console_view.h"

namespace quorix {
namespace {

int cellCentreX(const ConsoleRecord& r, int col) { return cellX(r, col) + r.cellWidth / 2; }
int cellCentreY(const ConsoleRecord& r, int row) { return cellY(r, row) + r.cellHeight / 2; }

// The corners may come in either order, since a line can run leftwards or upwards. Touching
// counts: spans 10..20 and 20..30 overlap at 20.
bool overlaps(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
  return std::min(ax1, ax2) <= std::max(bx1, bx2) && std::min(bx1, bx2) <= std::max(ax1, ax2) &&
         std::min(ay1, ay2) <= std::max(by1, by2) && std::min(by1, by2) <= std::max(ay1, ay2);
}

// From the top-left corner of the first cell to the bottom-right corner
// of the last.
void coverCells(const ConsoleRecord& r, int top, int left, int bottom, int right, DrawObject& o) {
  o.x1 = cellX(r, left);
  o.y1 = cellY(r, top);
  o.x2 = cellX(r, right) + r.cellWidth;
  o.y2 = cellY(r, bottom) + r.cellHeight;
}

}  // namespace

// The returned reference points into record.objects, so the next addition or removal may
// invalidate it.
DrawObject& addObject(ConsoleRecord& record, DrawObject object) {
  if (record.objects.size() >= kMaxDrawObjects) raiseError(kErrOutOfMemoryOrTableFull);
  object.id = record.nextObjectId++;
  record.objects.push_back(std::move(object));
  DrawObject& added = record.objects.back();
  if (record.view) record.view->objectDrawn(record, added);
  return added;
}

void drawBox(ConsoleRecord& record, PixelRequest& request, int r2, int c2, int frames,
             uint16_t attr) {
  DrawObject box;
  box.kind = kDrawBox;
  box.attr = attr;
  box.count = frames == 0 ? 1 : frames;
  if (request.pending) {
    box.x1 = request.x;
    box.y1 = request.y;
    // With a pixel request the arguments keep their row-first order: c2 is the x and r2 the y of
    // the far corner.
    box.x2 = c2;
    box.y2 = r2;
  } else {
    coverCells(record, record.cursorRow, record.cursorCol, r2, c2, box);
  }
  // Cleared before addObject, so that an error raised there does not leave the position behind for
  // the next text or box.
  request.pending = false;
  addObject(record, box);
}

void drawCellLine(ConsoleRecord& record, int r2, int c2, int strokes, uint16_t attr) {
  DrawObject line;
  line.kind = kDrawCellLine;
  line.attr = attr;
  line.count = strokes == 0 ? 1 : strokes;
  line.x1 = record.cursorCol;
  line.y1 = record.cursorRow;
  line.x2 = c2;
  line.y2 = r2;
  addObject(record, line);
}

void drawPixelLine(ConsoleRecord& record, int y1, int x1, int y2, int x2, bool pixels,
                   uint16_t attr) {
  DrawObject line;
  line.kind = kDrawPixelLine;
  line.attr = attr;
  auto toX = [&](int x) { return pixels ? x : cellCentreX(record, x); };
  auto toY = [&](int y) { return pixels ? y : cellCentreY(record, y); };
  // Either negative value makes (y1, x1) the end point. After a pixel line to (10, 10), y1 = 30,
  // x1 = 10, y2 = -1 draws on from there to x 10, y 30.
  if (y2 < 0 || x2 < 0) {
    line.x1 = record.penX;
    line.y1 = record.penY;
    line.x2 = toX(x1);
    line.y2 = toY(y1);
  } else {
    line.x1 = toX(x1);
    line.y1 = toY(y1);
    line.x2 = toX(x2);
    line.y2 = toY(y2);
  }
  // The pen is kept in pixels, so a line given in cells can continue one given in pixels.
  record.penX = line.x2;
  record.penY = line.y2;
  addObject(record, line);
}

int drawRoundRect(ConsoleRecord& record, int top, int left, int bottom, int right, bool cells,
                  uint16_t attr) {
  DrawObject box;
  box.kind = kDrawRoundRect;
  box.attr = attr;
  if (cells) {
    coverCells(record, top, left, bottom, right, box);
  } else {
    box.x1 = left;
    box.y1 = top;
    box.x2 = right;
    box.y2 = bottom;
  }
  int width = box.x2 - box.x1;
  int height = box.y2 - box.y1;
  // Corners in reverse order count as empty too; the object is never added.
  if (width <= 0 || height <= 0) return 1;
  // For this kind count holds a third of the shorter side: 90 by 60 pixels give 20.
  box.count = std::min(width, height) / 3;
  addObject(record, box);
  return 0;
}

void drawFontText(ConsoleRecord& record, PixelRequest& request, const char* text, int length,
                  int fontSlot, uint16_t attr) {
  DrawObject object;
  object.kind = kDrawFontText;
  object.attr = attr;
  object.textFont = fontSlot;
  // A negative length gives an empty text; the bytes are copied, so the caller's buffer need not
  // last.
  object.text.assign(text, static_cast<size_t>(std::max(0, length)));
  object.count = static_cast<int>(object.text.size());
  object.x1 = request.pending ? request.x : cellX(record, record.cursorCol);
  object.y1 = request.pending ? request.y : cellY(record, record.cursorRow);
  request.pending = false;
  addObject(record, object);
}

bool objectBounds(const ConsoleRecord& record, const DrawObject& object, int& x1, int& y1, int& x2,
                  int& y2) {
  switch (object.kind) {
    case kDrawBox:
    case kDrawRoundRect:
      x1 = object.x1, y1 = object.y1, x2 = object.x2, y2 = object.y2;
      return true;
    case kDrawCellLine:
      // Its cells' centres in pixels, so that clearing the cells under a
      // line removes it.
      x1 = cellCentreX(record, object.x1), y1 = cellCentreY(record, object.y1);
      x2 = cellCentreX(record, object.x2), y2 = cellCentreY(record, object.y2);
      return true;
    case kDrawFontText:
      // The width is reckoned in console cells, not in the slot's font: 5 bytes at cell width 8
      // reach 40 pixels. The height is zero, so only a clear that touches the text's top edge
      // removes it.
      x1 = x2 = object.x1;
      x2 += object.count * record.cellWidth;
      y1 = y2 = object.y1;
      return true;
    case kDrawPixelLine:
    case kDrawMetafile: return false;
    // Other kinds let their hook decide; without a hook they survive a region clear.
    default: return object.hook && object.hook->bounds(record, object, x1, y1, x2, y2);
  }
}

void removeObjectsInRegion(ConsoleRecord& record, int r1, int c1, int r2, int c2) {
  // Through the last cell, as the cells cleared are: clearing the cells
  // under an object removes it.
  const int rx1 = cellX(record, c1), ry1 = cellY(record, r1);
  // The last pixel inside the cell: a cell 8 wide starting at 16 ends at 23, so an object that
  // starts at 24 stays.
  const int rx2 = cellX(record, c2) + record.cellWidth - 1;
  const int ry2 = cellY(record, r2) + record.cellHeight - 1;
  std::vector<DrawObject> kept;
  for (DrawObject& object : record.objects) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (objectBounds(record, object, x1, y1, x2, y2) &&
        overlaps(x1, y1, x2, y2, rx1, ry1, rx2, ry2)) {
      // The hook is told while the object still exists; afterwards the object is dropped with the
      // old list.
      if (object.hook) object.hook->released(object);
      continue;
    }
    kept.push_back(std::move(object));
  }
  record.objects = std::move(kept);
  // Ids restart only when no object is left; until then the counter runs on, so that ids stay
  // distinct.
  if (record.objects.empty()) record.nextObjectId = 0;
}

void clearRegion(ConsoleRecord& record, int r1, int c1, int r2, int c2) {
  removeObjectsInRegion(record, r1, c1, r2, c2);
  const uint8_t background = static_cast<uint8_t>(record.background);
  // clearCells takes an end column that is not cleared itself, hence c2 + 1.
  for (int row = r1; row <= r2; ++row) clearCells(record, row, c1, c2 + 1, background);
}

void invertCells(ConsoleRecord& record, int row, int col, int length) {
  if (row < 0 || col < 0 || row >= record.rows || col >= record.cols || length <= 0) return;
  // Cut at the visible edge: with 80 visible columns, 10 cells from column 75 become 5. A start
  // beyond the edge gives zero or less, and nothing is marked.
  length = std::min(length, record.visibleCols - col);
  if (length > 0 && record.view) record.view->cellsInverted(record, row, col, length);
}

void frameCells(ConsoleRecord& record, int row, int col, int length, bool black) {
  if (row < 0 || row >= record.rows || length <= 0) return;
  if (record.view) record.view->cellsFramed(record, row, col, length, black);
}

}  // namespace quorix
