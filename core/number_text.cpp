#include "core/number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/expression_settings.h"

namespace quorix {

namespace {

// Wide enough for any double in fixed notation with the decimals allowed.
constexpr int kScratch = 720;
constexpr int kDecimalsMax = 300;

}  // namespace

int trimZeros(char* text, int width) {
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
      if (after == gSetDecimals - 1 && end + 1 < length && text[end + 1] == ' ') {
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

bool numberText(double x, int width, int decimals, char* out, bool terminate) {
  width = std::clamp(width, 1, kNumberWidthMax);
  char scratch[kScratch];
  int length;
  if (decimals < 0) {
    std::snprintf(scratch, sizeof scratch, "%19.8f", x);
    // Trimmed without a width cut: cutting from the left would drop leading
    // digits of a large number and show a wrong value.
    trimZeros(scratch, -1);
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
    int needed = std::snprintf(scratch, sizeof scratch, "%*.*f", width, decimals, x);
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
