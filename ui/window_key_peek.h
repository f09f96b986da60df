// The next key the windows hold, without taking it.
#pragma once

namespace quorix {

// 0 when no keyboard message is waiting or the first is a key-up; the
// character of a character message; else the key-down's key code, or the
// character it types.
int guiPeekKey();

}  // namespace quorix
