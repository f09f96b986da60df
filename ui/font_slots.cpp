/*
 * Keeps the table of font slots, filled from presets on first use, and turns a slot's face and
 * height into an installed family and a pixel size. Reading a slot out of range falls back to slot
 * 0, which defineFontSlot cannot change, so the fallback stays a preset. The references that
 * fontSlot returns point into the live table: a later definition or reset changes what they show.
 */
#include "ui/font_slots.h"

#include <array>
#include <cctype>

namespace quorix {
namespace {

// The position is the slot number, so the order matters: "Courier" is slot 12.
std::array<FontSlot, kFontSlotCount> presets() {
  return {{
      {"System", 10, 500, false, kCharsetAnsi},
      {"Terminal", 8, 500, false, kCharsetOem},
      {"System", 10, 400, true, kCharsetAnsi},
      {"System", 10, 700, false, kCharsetAnsi},
      {"Helv", 10, 500, false, kCharsetAnsi},
      {"Helv", 12, 500, false, kCharsetAnsi},
      {"Helv", 12, 700, false, kCharsetAnsi},
      {"Helv", 12, 400, true, kCharsetAnsi},
      {"Helv", 18, 500, false, kCharsetAnsi},
      {"Helv", 18, 700, false, kCharsetAnsi},
      {"Helv", 18, 400, true, kCharsetAnsi},
      {"Tms Rmn", 14, 700, false, kCharsetAnsi},
      {"Courier", 15, 500, false, kCharsetAnsi},
      {"Script", 37, 500, false, kCharsetOem},
      {"Tms Rmn", 12, 700, false, kCharsetAnsi},
      {"Tms Rmn", 18, 700, false, kCharsetAnsi},
  }};
}

std::array<FontSlot, kFontSlotCount>& slots() {
  static std::array<FontSlot, kFontSlotCount> table = presets();
  return table;
}

std::string upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // characters above 127 can be.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

const FontSlot& fontSlot(int slot) {
  return slots()[slot < 0 || slot >= kFontSlotCount ? 0 : slot];
}

void defineFontSlot(int slot, const std::string& face, int height, const std::string& style) {
  if (slot < 1 || slot >= kFontSlotCount) return;
  FontSlot& s = slots()[slot];
  s.face = face.substr(0, 20);
  s.height = height;
  // Every attribute goes back to its default first, so nothing of the slot's earlier definition
  // survives.
  s.weight = 500;
  s.italic = false;
  s.charset = kCharsetAnsi;
  // A later letter overrides an earlier one: "AO" ends as OEM. "B I" stops at the blank and is
  // only bold. An unknown letter is skipped but counts towards the three.
  for (size_t i = 0; i < style.size() && i < 3 && style[i] != ' '; ++i) {
    switch (std::toupper(static_cast<unsigned char>(style[i]))) {
      case 'A': s.charset = kCharsetAnsi; break;
      case 'B': s.weight = 700; break;
      case 'I': s.italic = true; break;
      case 'O': s.charset = kCharsetOem; break;
      default: break;
    }
  }
}

void resetFontSlots() { slots() = presets(); }

// Multiplies before dividing to keep the precision: height 12 gives 192 / 10 = 19 pixels. Zero,
// negative and tiny heights give 4.
int fontPixelHeight(const FontSlot& slot) {
  // The system face's height 10 is the console cell's 16 pixels.
  return slot.height * 16 / 10 > 4 ? slot.height * 16 / 10 : 4;
}

std::string installedFamily(const std::string& face) {
  const std::string key = upper(face);
  if (key == "SYSTEM" || key == "TERMINAL") return "DejaVu Sans Mono";
  if (key == "HELV") return "DejaVu Sans";
  if (key == "TMS RMN") return "DejaVu Serif";
  if (key == "COURIER") return "Liberation Mono";
  return face;
}

}  // namespace quorix
