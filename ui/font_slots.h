// The sixteen font slots of text objects: each a face, a height, a
// weight, italics and a character set, and the installed font it maps to.
#pragma once
#include <string>

namespace quorix {

constexpr int kFontSlotCount = 16;
constexpr int kCharsetAnsi = 0;
constexpr int kCharsetOem = 255;

struct FontSlot {
  std::string face;  // at most 20 characters
  int height = 10;
  int weight = 500;
  bool italic = false;
  int charset = kCharsetAnsi;
};

// A slot outside 0-15 is slot 0.
const FontSlot& fontSlot(int slot);
// Slots 1 to 15 (others are ignored; slot 0 stays): the face and height,
// weight 500, not italic, ANSI; then up to three style letters, up to a
// blank: A ANSI, B bold (700), I italic, O OEM.
void defineFontSlot(int slot, const std::string& face, int height, const std::string& style);
// Back to the preset slots (at start and for tests).
void resetFontSlots();

// The installed family that stands for a face: the system and terminal
// faces a monospaced one, Helv a sans, Tms Rmn a serif, Courier Liberation
// Mono; any other face is asked for by its name, and fontconfig finds what
// comes closest.
std::string installedFamily(const std::string& face);
// The pixel size a slot's height is drawn at.
int fontPixelHeight(const FontSlot& slot);

}  // namespace quorix
