/*
 * Draws console output on a window's surface, turning rows and columns into pixels and attribute
 * bytes into colours. Single changes are painted as they are reported, while repaintConsole
 * rebuilds the picture from the record's stored objects and cells, through the same objectDrawn as
 * live drawing. The view itself keeps only its window; cell sizes and scroll position come from
 * the record passed in.
 */
#include "ui/window_console_view.h"

#include <algorithm>
#include <string>

#include "platform/window_system.h"
#include "ui/browse_cell_mark.h"
#include "ui/code_page.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_repaint.h"
#include "ui/font_slots.h"

namespace quorix {
namespace {

// `length` must not be negative, as the cast would make it a huge size. The bytes go through
// unsigned char so that values above 127 do not turn negative.
std::u32string glyphsOf(const char* text, int length) {
  std::u32string glyphs(static_cast<size_t>(length), U' ');
  for (int i = 0; i < length; ++i) glyphs[i] = cellGlyph(static_cast<unsigned char>(text[i]));
  return glyphs;
}

void fillClient(platform::WindowId window, uint8_t attr) {
  int width = 0, height = 0;
  platform::clientSize(window, width, height);
  platform::surfaceFill(window, 0, 0, width, height, backgroundRgb(attr));
}

}  // namespace

void WindowConsoleView::textWritten(const ConsoleRecord& record, int row, int col, const char* text,
                                    int length, uint8_t attr) {
  // Only the visible part is drawn; the grid stores what fits in it.
  int drawCount = std::min(length, record.visibleCols + record.firstCol - col);
  // Columns count from the start of the grid: with 80 visible from column 10, text at column 85
  // has room for 80 + 10 - 85 = 5 characters, and at column 90 for none.
  if (drawCount <= 0 || row < 0 || row > record.visibleRows - 1) return;
  platform::surfaceText(window_, cellX(record, col), cellY(record, row), glyphsOf(text, drawCount),
                        record.cellWidth, record.cellHeight, foregroundRgb(attr),
                        backgroundRgb(attr));
}

void WindowConsoleView::scrolledUp(const ConsoleRecord& record) {
  uint8_t background = static_cast<uint8_t>(record.background);
  platform::surfaceScrollUp(window_, kCellMargin, record.cellHeight, backgroundRgb(background));
  int last = record.visibleRows - 1;
  // Done after the scroll, when the last row's old picture has moved up. One extra cell of width
  // covers the strip beside the grid.
  platform::surfaceFill(window_, 0, cellY(record, last),
                        (record.visibleCols + 1) * record.cellWidth + kCellMargin,
                        record.cellHeight, backgroundRgb(background));
}

void WindowConsoleView::cleared(const ConsoleRecord&, uint8_t attr) { fillClient(window_, attr); }

void WindowConsoleView::cellsCleared(const ConsoleRecord& record, int row, int c1, int end,
                                     uint8_t attr) {
  // The painted cells are exactly the cleared ones, so the window agrees
  // with the grid.
  if (row > record.visibleRows - 1 || end <= c1) return;
  platform::surfaceFill(window_, cellX(record, c1), cellY(record, row),
                        (end - c1) * record.cellWidth, record.cellHeight, backgroundRgb(attr));
}

void WindowConsoleView::beep() { platform::beep(); }

void WindowConsoleView::objectDrawn(const ConsoleRecord& record, const DrawObject& object) {
  const uint32_t ink = foregroundRgb(static_cast<uint8_t>(object.attr));
  switch (object.kind) {
    case kDrawBox: {
      // Frames 2 pixels apart inside one another; -1 counts as one.
      int frames = object.count < 0 ? 1 : object.count;
      // With a count of 3, a box from 10 to 50 gets frames at 10-50, 12-48 and 14-46; a count of 0
      // draws none.
      for (int i = 0; i < frames; ++i)
        platform::surfaceFrame(window_, object.x1 + 2 * i, object.y1 + 2 * i, object.x2 - 2 * i,
                               object.y2 - 2 * i, ink);
      break;
    }
    case kDrawCellLine: {
      // Through the middle of the cells, ending at the last visible row or
      // column.
      const bool horizontal = object.y1 == object.y2;
      // The coordinates of this kind are cells, whereas boxes, pixel lines and font texts hold
      // pixels.
      int x1 = cellX(record, object.x1) + record.cellWidth / 2;
      int y1 = cellY(record, object.y1) + record.cellHeight / 2;
      int x2 =
          cellX(record, std::min<int>(object.x2, record.visibleCols - 1)) + record.cellWidth / 2;
      int y2 =
          cellY(record, std::min<int>(object.y2, record.visibleRows - 1)) + record.cellHeight / 2;
      // The direction was decided on the uncut ends, so a vertical line from row 24 to row 30 in a
      // 25-row window, whose end is cut to row 24, still counts as vertical.
      if (horizontal)
        y2 = y1;
      else
        x2 = x1;
      const bool dotted = object.count < 0;
      const int strokes = dotted ? 1 : object.count;
      // Thickness grows downwards for a horizontal line and to the right for a vertical one, one
      // pixel per stroke.
      for (int i = 0; i < strokes; ++i)
        platform::surfaceLine(window_, x1 + (horizontal ? 0 : i), y1 + (horizontal ? i : 0),
                              x2 + (horizontal ? 0 : i), y2 + (horizontal ? i : 0), ink, dotted);
      break;
    }
    case kDrawPixelLine:
      platform::surfaceLine(window_, object.x1, object.y1, object.x2, object.y2, ink, false);
      break;
    case kDrawRoundRect:
      platform::surfaceRoundRect(window_, object.x1, object.y1, object.x2, object.y2, object.count,
                                 ink);
      break;
    case kDrawFontText: {
      const FontSlot& slot = fontSlot(object.textFont);
      std::u32string glyphs;
      for (unsigned char byte : object.text)
        glyphs += charsetGlyph(byte, slot.charset == kCharsetOem);
      platform::FontRequest font{installedFamily(slot.face), fontPixelHeight(slot), slot.weight,
                                 slot.italic};
      platform::surfaceTextInFont(window_, object.x1, object.y1, glyphs, font, ink,
                                  backgroundRgb(static_cast<uint8_t>(object.attr)));
      break;
    }
    default:
      // Other kinds paint themselves through their hook; without one, nothing is drawn.
      if (object.hook) object.hook->repaint(record, object);
      break;
  }
}

void WindowConsoleView::cellsInverted(const ConsoleRecord& record, int row, int col, int length) {
  platform::surfaceInvert(window_, cellX(record, col), cellY(record, row),
                          length * record.cellWidth, record.cellHeight);
}

void WindowConsoleView::cellsFramed(const ConsoleRecord& record, int row, int col, int length,
                                    bool black) {
  const int x = cellX(record, col);
  const int y = cellY(record, row);
  // The call takes two corners, not a size. The frame lies 2 pixels outside the run: three 8-pixel
  // cells at x 100 give 98 to 126.
  platform::surfaceFrame(window_, x - 2, y - 2, x + length * record.cellWidth + 2,
                         y + record.cellHeight + 2, black ? 0x000000 : 0xFFFFFF);
}

void repaintConsole(const ConsoleRecord& record) {
  auto* view = dynamic_cast<WindowConsoleView*>(record.view);
  // A record with no view, or with another kind of view, has no window to paint.
  if (!view) return;
  platform::WindowId window = view->window();
  fillClient(window, static_cast<uint8_t>(record.background));
  for (const DrawObject& object : record.objects) view->objectDrawn(record, object);
  for (const CellRun& run : visibleRuns(record)) {
    const char* text =
        reinterpret_cast<const char*>(record.cell(run.row, record.firstCol + run.index));
    std::string bytes(static_cast<size_t>(run.length), ' ');
    // A cell is two bytes with the character first, hence the step of 2.
    for (int i = 0; i < run.length; ++i) bytes[i] = text[i * 2];
    // The run's index counts from the first visible column, so the scroll offset is needed to read
    // the cell but not to place it.
    platform::surfaceText(window, run.index * record.cellWidth + kCellMargin,
                          cellY(record, run.row), glyphsOf(bytes.data(), run.length),
                          record.cellWidth, record.cellHeight, foregroundRgb(run.attr),
                          backgroundRgb(run.attr));
  }
  // Comes last, so that the text just painted cannot cover the mark.
  browseRepaintMark(record);
}

}  // namespace quorix
