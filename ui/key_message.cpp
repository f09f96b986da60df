#include "ui/key_message.h"

#include "platform/window_system.h"
#include "ui/code_page.h"
#include "ui/console_windows.h"
#include "ui/key_translation.h"

namespace quorix {

int keyOfMessage(const platform::Message& message) {
  using namespace platform;
  if (message.message == kWmChar) {
    // Characters arrive as Unicode; the program sees code-page bytes, and
    // a character the code page lacks is not a key at all.
    const int byte = unicodeToCodePage(static_cast<char32_t>(message.wParam));
    return byte > 0 ? byte : 0;
  }
  if (message.message != kWmKeyDown) return 0;
  HelpModeChange change;
  const int code = translateKey(static_cast<int>(message.wParam),
                                static_cast<int>(message.lParam & 0xFF), helpMode(), change);
  if (change != HelpModeChange::kNone)
    sendMessage(mainWindow(), change == HelpModeChange::kOn ? kMsgHelpModeOn : kMsgHelpModeOff, 0,
                0);
  if (code) return code;
  translateMessage(message);
  return 0;
}

}  // namespace quorix
