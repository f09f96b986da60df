#pragma once

namespace quorix {

// Installs INKEY() and, through registerEventFunctions, the event and
// keyboard-state functions.
void registerKeyFunctions();
void registerEventFunctions();

}  // namespace quorix
