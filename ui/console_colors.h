// Colour slots and the PC text-mode attribute byte: bits 0-2 foreground
// (blue, green, red), bit 3 intensity, bits 4-6 background, bit 7
// background intensity.
#pragma once
#include <cstdint>

namespace quorix {

struct ColorSlots {
  uint16_t colorStandard = 0xF0;  // CLEAR, cleared cells, ? output
  uint16_t colorSay = 0xF0;       // SAY, TYPE, streamed messages
  uint16_t colorEnhanced = 0x0F;  // full-screen input
  uint16_t colorEnhanced2 = 0x0F;
  uint16_t colorEnhanced3 = 0x0F;
};

// The slots in force; SET statements change them through setColorSlots.
const ColorSlots& colorSlots();
void setColorSlots(const ColorSlots& slots);
// Whether the display shows colours (else everything is black or white).
bool colorDisplay();
void setColorDisplay(bool colours);

// RGB as 0xRRGGBB of a 3-bit colour with an intensity flag.
uint32_t colorToRgb(int color3, bool intense);
uint32_t foregroundRgb(uint8_t attr);
uint32_t backgroundRgb(uint8_t attr);

// The default attribute from the system window colours (0xRRGGBB).
uint8_t attributeFromSystemColors(uint32_t windowRgb, uint32_t textRgb);
// A colour the application sets (SET COLOR) as the display can show it:
// kept on a colour display; on a monochrome one white on black when its
// foreground is dark, else black on white.
uint16_t reduceApplicationColor(uint16_t color);
// Sets the slots to the display's defaults.
void resetDefaultColors(uint32_t windowRgb = 0xFFFFFF, uint32_t textRgb = 0x000000);

}  // namespace quorix
