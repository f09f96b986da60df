/*
 * Applies the option words of SET COLOR to the shared colour slots. A reset request is answered
 * first and ends the work; a colour text is parsed into the option words, so both forms then take
 * the same path.
 */
#include "statements/color_settings.h"

#include "core/errors.h"
#include "statements/color_text.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int16_t kColorsFromText = -2;

}  // namespace

void setColors(Runtime& rt) {
  StatementRegisters& regs = rt.regs;
  if (regs.option1 == 1 && regs.option2 == 0 && regs.option3 == 0) {
    resetDefaultColors();
    return;
  }
  if (regs.option1 == kColorsFromText) {
    const auto slots = parseColorText(regs.text2);
    if (!slots) raiseError(kErrNotLogicalOrInvalidArgument);
    // The registers themselves are overwritten, so the caller's option words no longer hold the -2
    // afterwards.
    regs.option1 = (*slots)[0];
    regs.option2 = (*slots)[1];
    regs.option3 = (*slots)[2];
  }
  ColorSlots colors = colorSlots();
  // The standard colour fills two slots and also becomes the console's attribute; the enhanced
  // colour fills three slots.
  if (regs.option1 != kColorNotGiven) {
    const uint16_t standard = reduceApplicationColor(static_cast<uint16_t>(regs.option1));
    colors.colorStandard = standard;
    colors.colorSay = standard;
    setColorSlots(colors);
    consoleSetAttribute(standard);
  }
  if (regs.option2 != kColorNotGiven) {
    const uint16_t enhanced = reduceApplicationColor(static_cast<uint16_t>(regs.option2));
    colors.colorEnhanced = enhanced;
    colors.colorEnhanced2 = enhanced;
    colors.colorEnhanced3 = enhanced;
  }
  // A third colour is read and checked, and nothing uses it.
  setColorSlots(colors);
}

}  // namespace quorix
