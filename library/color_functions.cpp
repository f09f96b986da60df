// The console colours as the program sees them: GETVIDEO() the enhanced
// colour, SAYVIDEO() the say colour, ISCOLOR() whether the display shows
// colours.
#include "library/builtin_functions.h"
#include "ui/console_colors.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnGetVideo(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(colorSlots().colorEnhanced));
}

void fnSayVideo(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(colorSlots().colorSay));
}

void fnIsColor(Runtime& rt, int) { pushLogical(rt.stack, colorDisplay()); }

}  // namespace

void registerColorFunctions() {
  setBuiltinByName("GETVIDEO", fnGetVideo);
  setBuiltinByName("SAYVIDEO", fnSayVideo);
  setBuiltinByName("ISCOLOR", fnIsColor);
}

}  // namespace quorix
