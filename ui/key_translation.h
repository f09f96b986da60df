// Turning a key-down (virtual key and modifier state) into a runtime key
// code; 0 for keys that only type a character (or nothing).
#pragma once

namespace quorix {

enum class HelpModeChange { kNone, kOn, kOff };

// `modifiers` uses the key-down flags of platform/messages.h (shift, ctrl,
// numeric pad). Shift+F1 asks for help mode (result 0); Escape in help mode
// leaves it (result 0).
int translateKey(int vk, int modifiers, bool helpMode, HelpModeChange& change);

}  // namespace quorix
