#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/value_settings.h"

namespace quorix {

namespace {

// Wide enough for any double in fixed notation with the decimals allowed.
constexpr int kScratch = 720;
constexpr int kDecimalsMax = 300;
// An exact half is below 2^53, so it has at most 16 digits before the point.
constexpr int kHalfText = kDecimalsMax + 24;

// Whether x lies exactly halfway between two neighbours of `decimals`
// decimals. A double m * 2^-k with m odd has exactly k decimals, the last
// one a 5; so x is such a half exactly when x * 2^(decimals + 1) is an odd
// whole number (ldexp is exact, and doubles from 2^53 up are even).
bool exactHalf(double x, int decimals) {
  if (decimals < 0 || decimals > kDecimalsMax) return false;
  const double scaled = std::ldexp(x, decimals + 1);
  return std::isfinite(scaled) && std::trunc(scaled) == scaled &&
         std::fmod(std::fabs(scaled), 2.0) == 1.0;
}

}  // namespace

int printFixed(char* out, size_t size, double x, int width, int decimals) {
  if (!exactHalf(x, decimals)) return std::snprintf(out, size, "%*.*f", width, decimals, x);
  // The C library rounds a half to even. Its expansion ends in the 5 one
  // place past `decimals`, so print that exactly, drop the 5 and add one
  // unit to the digits before it.
  char text[kHalfText];
  int length = std::snprintf(text, sizeof text, "%.*f", decimals + 1, x);
  length -= decimals == 0 ? 2 : 1;  // the 5, and a point left bare
  text[length] = 0;
  const int first = text[0] == '-' ? 1 : 0;
  int at = length - 1;
  for (; at >= first; --at) {
    if (text[at] == '.') continue;
    if (text[at] != '9') break;
    text[at] = '0';
  }
  if (at >= first) {
    ++text[at];
  } else {
    std::memmove(text + first + 1, text + first, static_cast<size_t>(length - first + 1));
    text[first] = '1';
  }
  return std::snprintf(out, size, "%*s", width, text);
}

int trimZeros(const ValueSettings& settings, char* text, int width) {
  int length = static_cast<int>(std::strlen(text));
  char* point = std::strchr(text, '.');
  int after = 0;
  if (point) {
    int end = length - 1;
    while (end > point - text && (text[end] == '0' || text[end] == ' ')) {
      text[end] = ' ';
      --end;
    }
    if (end == point - text) {
      text[end] = ' ';
      after = 0;
    } else {
      after = end - static_cast<int>(point - text);
      if (after == settings.decimals - 1 && end + 1 < length && text[end + 1] == ' ') {
        text[end + 1] = '0';
        ++after;
      }
    }
  }
  // Right-justify within the original length.
  int used = length;
  while (used > 0 && text[used - 1] == ' ') --used;
  if (used < length) {
    std::memmove(text + (length - used), text, static_cast<size_t>(used));
    std::memset(text, ' ', static_cast<size_t>(length - used));
  }
  if (width >= 0 && length > width) {
    std::memmove(text, text + (length - width), static_cast<size_t>(width));
    text[width] = 0;
  }
  return after;
}

bool numberText(const ValueSettings& settings, double x, int width, int decimals, char* out,
                bool terminate) {
  width = std::clamp(width, 1, kNumberWidthMax);
  char scratch[kScratch];
  int length;
  if (!std::isfinite(x)) {
    // No "inf" or "nan" on the screen: a value that cannot be written is
    // shown as an overflow is.
    length = kScratch;
  } else if (decimals < 0) {
    printFixed(scratch, sizeof scratch, x, 19, 8);
    // Trimmed without a width cut: cutting from the left would drop leading
    // digits of a large number and show a wrong value.
    trimZeros(settings, scratch, -1);
    char* start = scratch;
    while (*start == ' ') ++start;
    length = static_cast<int>(std::strlen(start));
    // Decimals may be cut to the width; integer digits may not.
    const char* point = std::strchr(start, '.');
    int whole = point ? static_cast<int>(point - start) : length;
    if (length > width && whole <= width) length = width;
    std::memmove(scratch, start, static_cast<size_t>(length));
    if (length < width) {
      std::memset(scratch + length, ' ', static_cast<size_t>(width - length));
      length = width;
    }
  } else {
    decimals = std::min(decimals, kDecimalsMax);
    int needed = printFixed(scratch, sizeof scratch, x, width, decimals);
    // A text that the scratch could not hold is longer than any width.
    length = needed < 0 || needed >= kScratch ? kScratch : needed;
  }
  if (length > width) {
    std::memset(out, '*', static_cast<size_t>(width));
    if (terminate) out[width] = 0;
    return false;
  }
  std::memcpy(out, scratch, static_cast<size_t>(width));
  if (terminate) out[width] = 0;
  return true;
}

}  // namespace quorix
