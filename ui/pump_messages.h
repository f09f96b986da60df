// Letting other windows run during a long operation.
#pragma once

namespace quorix {

// Takes every waiting message and dispatches it, except menu and control
// commands, scroll-bar messages and the system Close command, which are
// thrown away with a beep: the operation cannot answer them. Other programs'
// messages are answered as inside a statement. No window messages without a
// window system (batch mode). The caller checks the busy setting.
void pumpMessages();

}  // namespace quorix
