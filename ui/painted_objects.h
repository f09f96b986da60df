// Drawing objects that paint with a painter: pictures (kind 10), each with
// an image of its own, so that no object depends on the block it was drawn
// from, and recorded charts (kind 11), replayed on every repaint.
#pragma once
#include <cstdint>
#include <functional>

#include "ui/console_record.h"

class QPainter;

namespace quorix {

namespace platform {
class PrintJob;
}

// A picture's size in the record's cells, each dimension rounded up.
void pictureCellSize(const ConsoleRecord& record, int width, int height, int& rows, int& cols);
// Draws a checked picture block at pixel (x, y) of the window, one-bit
// pictures in ink and paper; kept as a drawing object when `keep` (else it
// is gone at the next repaint).
void drawPictureObject(ConsoleRecord& record, const uint8_t* block, int x, int y, bool keep,
                       uint32_t ink, uint32_t paper);
// The same on a print job's page at device (x, y), scaled by the page's
// resolution over the display's.
void printPictureBlock(platform::PrintJob& job, const uint8_t* block, int x, int y, uint32_t ink,
                       uint32_t paper);
// Records what `paint` draws, replays it into the window and keeps it as
// a drawing object.
void drawChartObject(ConsoleRecord& record, const std::function<void(QPainter&)>& paint);

}  // namespace quorix
