// Writing numbers as text: one routine for the display, STR, the numeric
// PICTURE templates and the GET editor.
#pragma once
#include <cstddef>

namespace quorix {

struct ValueSettings;

constexpr int kNumberWidthMax = 255;

// Prints x as snprintf's "%*.*f" does with `width` and `decimals`, except
// that a value lying exactly halfway between two neighbours of `decimals`
// decimals goes away from zero (2.5 to 3, -0.5 to -1, 0.125 to 0.13), as
// money programs expect. Every other value is decided by its binary value
// (2.345, stored a little above, to 2.35; 2.675, a little below, to 2.67).
// Returns what snprintf returns.
int printFixed(char* out, size_t size, double x, int width, int decimals);

// Writes x into out as exactly `width` characters (width is cut to 1..255;
// out needs width + 1 bytes). decimals >= 0 formats "%<width>.<decimals>f";
// a negative decimals gives the shortest form with at most 8 decimals, left
// aligned (trimmed as trimZeros does under `settings`). A number that does
// not fit, and an infinity or NaN, becomes `width` asterisks and the
// result is false. With `terminate` a NUL follows the width characters.
bool numberText(const ValueSettings& settings, double x, int width, int decimals, char* out,
                bool terminate);

// Blanks the trailing zeros of the fraction (and a bare point), restores one
// zero when exactly SET DECIMALS - 1 digits would remain, right-justifies
// the text in its length and keeps at most its rightmost `width`
// characters. Returns the number of characters after the point.
int trimZeros(const ValueSettings& settings, char* text, int width);

}  // namespace quorix
