/*
 * Empties the message queue without blocking, so that windows keep working during a long
 * operation; other programs' messages are served first, even without a window system.
 */
#include "ui/pump_messages.h"

#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/outside_messages.h"

namespace quorix {

void pumpMessages() {
  serveOutsideMessages(0, ServePoint::kInsideStatement);
  if (!platform::windowSystemStarted()) return;
  platform::Message m;
  while (platform::peekMessage(m, 0, 0, true)) {
    // The mask ignores the low four bits of wParam, so a Close command is recognised whatever they
    // hold.
    const bool unanswerable =
        m.message == platform::kWmCommand || m.message == platform::kWmHScroll ||
        m.message == platform::kWmVScroll ||
        (m.message == platform::kWmSysCommand && (m.wParam & 0xFFF0) == platform::kScClose);
    if (unanswerable) {
      platform::beep();
      continue;
    }
    platform::dispatchMessage(m);
  }
}

}  // namespace quorix
