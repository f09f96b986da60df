// SIGTERM and SIGINT as a readable descriptor, so that either loop (the
// batch poll or the window's event loop) ends cleanly on them.
#pragma once

namespace quorix {

// Installs the handlers once; the descriptor becomes readable when a
// stop signal came. -1 when the pipe cannot be made.
int stopSignalFd();

}  // namespace quorix
