// The alternate file: a text file that collects a copy of the output while
// the alternate switch is on. Its row and column are counted here alone;
// they are never read back from the file.
#pragma once
#include <cstdint>

namespace quorix {

struct AlternateFile {
  int16_t handle = -1;  // file number of the file layer; -1 none
  int16_t row = 0;
  int16_t column = 0;
};

extern AlternateFile gAlternate;

constexpr int kAlternatePieceMax = 255;

// SET ALTERNATE TO: ".TXT" by default, search directory 2; an existing file
// is emptied. Returns 0, or 38 (no file open afterwards).
int alternateOpen(const char* name);
void alternateClose();
// Writes a piece (at most 255 characters) after moving the file to (row,
// col); 0, or 26 on a short write. Nothing happens without a file.
int alternateWrite(int row, int col, const char* text, int length);
// The alternate leg of @ row, col.
void alternateMoveTo(int row, int col);
// Form feed, CR, LF; row and column become 0.
void alternateFormFeed();

}  // namespace quorix
