// Pictures of what the windows show, for tests and screenshots.
#pragma once
#include <QImage>

#include "platform/messages.h"

namespace quorix::platform {

// A copy of a window's client surface (null for an unknown window).
QImage windowSurfaceImage(WindowId window);
// The whole virtual screen as the host would show it, frames and dialogs included.
QImage grabScreen();

}  // namespace quorix::platform
