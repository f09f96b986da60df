// What the message functions of window_system.h ask of the window side:
// the queue itself is plain code that batch runs use without any window,
// while the window procedures and the host's own events belong to the
// windows (window_system.cpp).
#pragma once

#include "platform/messages.h"

namespace quorix::platform {

// The window procedure of `window`; null for no such window.
WindowProc windowProcedure(WindowId window);
// True once the host window system runs: only then can events arrive
// while the queue is empty.
bool hostEventsCanArrive();
// Lets the host system deliver its events (posting what the user did),
// waiting for one when `wait`.
void deliverHostEvents(bool wait);

}  // namespace quorix::platform
