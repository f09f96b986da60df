// Drawing Picture values: the @ ... SAY of a picture (the output window,
// or the printer page while the device is the printer and a print job is
// open), and the picture legs of ? and LIST.
#pragma once
#include <cstdint>

namespace quorix {

struct StatementContext;

struct PictureCells {
  int rows = 0;
  int cols = 0;
};

// The picture's size in cells of the output window, rounded up.
PictureCells pictureCells(const uint8_t* block);

// SAY: at the requested pixel or the cursor cell, or on the printer page.
void sayPicture(StatementContext& sc, const uint8_t* block);
// ? and LIST: at the cursor on the console, and on the page while printing
// to a job; the cursor moves past the picture's columns.
void listPicture(StatementContext& sc, const uint8_t* block);

}  // namespace quorix
