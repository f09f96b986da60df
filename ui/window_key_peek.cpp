/*
 * Reports the key that a reader would get next from the window messages, leaving the message in
 * place. A character message is converted straight to the code page; a key-down is first tried as
 * a key code and then as the character it types.
 */
#include "ui/window_key_peek.h"

#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/code_page.h"
#include "ui/console_windows.h"
#include "ui/key_translation.h"

namespace quorix {

int guiPeekKey() {
  using namespace platform;
  if (!windowSystemStarted()) return 0;
  Message message;
  if (!peekMessage(message, kWmKeyFirst, kWmKeyLast, false)) return 0;
  if (message.message == kWmChar) {
    const int byte = unicodeToCodePage(static_cast<char32_t>(message.wParam));
    // A conversion result that is not positive is reported as 0, just like no key at all.
    return byte > 0 ? byte : 0;
  }
  if (message.message != kWmKeyDown) return 0;
  // Looking must not switch help mode: the change is for the reader.
  HelpModeChange ignored;
  if (int code = translateKey(static_cast<int>(message.wParam),
                              static_cast<int>(message.lParam & 0xFF), helpMode(), ignored))
    return code;
  const int ch = keyCharOf(message.lParam);
  if (ch <= 0) return 0;
  const int byte = unicodeToCodePage(static_cast<char32_t>(ch));
  return byte > 0 ? byte : 0;
}

}  // namespace quorix
