#include "statements/push_button_statements.h"

#include <string>

#include "core/instruction_set.h"
#include "core/picture_required.h"
#include "core/statement_options.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "ui/controls.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// Opcode 184: a push button at the cursor with the text of text register
// 2. A picture button's picture comes first on the stack; the button shows
// the picture and is named by the text. A value that holds no picture
// leaves a button showing its text, as before pictures were drawn.
int opPushButton(Runtime& rt) {
  if (rt.regs.option1 == kPictureButton) {
    const StackEntry picture = popEntry(rt.stack);
    if (picture.type == kTypePicture && picture.picture) {
      requireSoundPicture(picture.picture);
      const auto say = static_cast<uint8_t>(colorSlots().colorSay);
      addPictureButton(currentConsole(), consoleRow(), consoleCol(), rt.regs.text2, picture.picture,
                       foregroundRgb(say), backgroundRgb(say));
      return 0;
    }
  }
  addPushButton(currentConsole(), consoleRow(), consoleCol(), rt.regs.text2);
  return 0;
}

}  // namespace

int enablePushButtonVariant(Runtime& rt) {
  enablePushButton(currentConsole(), rt.regs.text2, rt.regs.option2 != 0);
  return 0;
}

int removePushButtonVariant(Runtime& rt) {
  removePushButton(currentConsole(), rt.regs.text2);
  return 0;
}

void registerPushButtonStatements() { setStatementHandler(kStmtPushButton, opPushButton); }

}  // namespace quorix
