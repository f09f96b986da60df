/*
 * Converts between attribute bytes and RGB, and holds the colour slots and the colour display
 * flag. The flag is read at each conversion, but the slots are computed once, so setColorDisplay
 * has to come before resetDefaultColors for the defaults to match the display.
 */
#include "ui/console_colors.h"

namespace quorix {

namespace {
ColorSlots gColorSlots;
bool gColorDisplay = true;
}  // namespace

const ColorSlots& colorSlots() { return gColorSlots; }
void setColorSlots(const ColorSlots& slots) { gColorSlots = slots; }
bool colorDisplay() { return gColorDisplay; }
void setColorDisplay(bool colours) { gColorDisplay = colours; }

uint32_t colorToRgb(int color3, bool intense) {
  uint32_t level = intense ? 255 : 128;
  uint32_t red = (color3 & 4) ? level : 0;
  uint32_t green = (color3 & 2) ? level : 0;
  uint32_t blue = (color3 & 1) ? level : 0;
  // Three normal components make 384 and turn white, as do two intense ones (510); a single
  // intense one (255) or two normal ones (256) turn black.
  if (!gColorDisplay) return red + green + blue >= 383 ? 0xFFFFFF : 0x000000;
  return (red << 16) | (green << 8) | blue;
}

uint32_t foregroundRgb(uint8_t attr) { return colorToRgb(attr & 7, attr & 0x08); }
uint32_t backgroundRgb(uint8_t attr) { return colorToRgb((attr >> 4) & 7, attr & 0x80); }

namespace {

int nibbleOf(uint32_t rgb) {
  uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // Any non-zero component sets its bit, however weak; 0x808080 gives 7 and 0xC0C0C0 gives 15.
  int nibble = (r ? 4 : 0) | (g ? 2 : 0) | (b ? 1 : 0);
  if (r > 128 || g > 128 || b > 128) nibble |= 8;
  return nibble;
}

}  // namespace

uint8_t attributeFromSystemColors(uint32_t windowRgb, uint32_t textRgb) {
  return static_cast<uint8_t>((nibbleOf(windowRgb) << 4) | nibbleOf(textRgb));
}

uint16_t reduceApplicationColor(uint16_t color) {
  if (gColorDisplay) return color;
  return (color & 0x0F) < 4 ? 0x0F : 0xF0;
}

void resetDefaultColors(uint32_t windowRgb, uint32_t textRgb) {
  uint8_t standard = gColorDisplay ? attributeFromSystemColors(windowRgb, textRgb) : 0xF0;
  // Inverting every bit swaps light and dark: 0xF0 becomes 0x0F.
  uint8_t enhanced = gColorDisplay ? static_cast<uint8_t>(~standard) : 0x0F;
  gColorSlots = ColorSlots{standard, standard, enhanced, enhanced, enhanced};
}

}  // namespace quorix
