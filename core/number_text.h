// Writing numbers as text: one routine for the display, STR, the numeric
// PICTURE templates and the GET editor.
#pragma once

namespace quorix {

constexpr int kNumberWidthMax = 255;

// Writes x into out as exactly `width` characters (width is cut to 1..255;
// out needs width + 1 bytes). decimals >= 0 formats "%<width>.<decimals>f";
// a negative decimals gives the shortest form with at most 8 decimals, left
// aligned. A number that does not fit becomes `width` asterisks and the
// result is false. With `terminate` a NUL follows the width characters.
bool numberText(double x, int width, int decimals, char* out, bool terminate);

// Blanks the trailing zeros of the fraction (and a bare point), restores one
// zero when exactly SET DECIMALS - 1 digits would remain, right-justifies
// the text in its length and keeps at most its rightmost `width`
// characters. Returns the number of characters after the point.
int trimZeros(char* text, int width);

}  // namespace quorix
