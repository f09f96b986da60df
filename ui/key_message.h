// The key a keyboard message taken from the queue gives.
#pragma once
#include "platform/messages.h"

namespace quorix {

// A character message gives its code-page byte (0 when the code page lacks
// it); a key-down its key code, or 0 after queueing the character it types
// (Shift+F1 and Escape switch help mode and give 0); a key-up 0.
int keyOfMessage(const platform::Message& message);

}  // namespace quorix
