/*
 * Builds up to three attribute bytes in one pass over the text: letters set bits in the current
 * slot, a slash moves them to the background half, and a comma opens the next slot. "W+/B" gives
 * 7, then 0x0F, then 0x1F.
 */
#include "statements/color_text.h"

#include <cctype>

namespace quorix {
namespace {

constexpr int kColorTextMax = 25;
constexpr int kBackgroundShift = 4;
constexpr int16_t kInverse = 0x70;  // black on white

}  // namespace

std::optional<std::array<int16_t, 3>> parseColorText(const char* text) {
  // An opened slot must start at 0, because bits combined into -1 would change nothing.
  std::array<int16_t, 3> slots{0, kColorNotGiven, kColorNotGiven};
  int current = 0;
  int shift = 0;
  bool lastWasComma = false;
  int i = 0;
  for (; i < kColorTextMax && text[i]; ++i) {
    const char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    int16_t& slot = slots[current];
    lastWasComma = false;
    // Letters of one field combine by OR, so "WR" stays white and a
    // repeated mark cannot carry into the other field.
    switch (ch) {
      case 'B': slot |= static_cast<int16_t>(1 << shift); break;
      case 'G': slot |= static_cast<int16_t>(2 << shift); break;
      case 'R': slot |= static_cast<int16_t>(4 << shift); break;
      case 'W':
      case 'Y': slot |= static_cast<int16_t>(7 << shift); break;
      case ' ':
      case '0':
      case 'N':
      case 'X': break;
      // The marks ignore the shift, so "+" after the slash still brightens the foreground.
      case '+': slot |= 0x08; break;
      case '*': slot |= 0x80; break;
      case 'U': slot |= 0x01; break;
      case 'I': slot = kInverse; break;
      case '/':
        if (shift == kBackgroundShift) return std::nullopt;
        shift = kBackgroundShift;
        break;
      case ',':
        if (current == 2) return std::nullopt;
        slots[++current] = 0;
        shift = 0;
        lastWasComma = true;
        break;
      default: return std::nullopt;
    }
  }
  // An empty last colour counts as not given: "W," yields 7, -1, -1, but "W,N" yields 7, 0, -1.
  if ((lastWasComma || i == 0) && slots[current] == 0) slots[current] = kColorNotGiven;
  return slots;
}

}  // namespace quorix
