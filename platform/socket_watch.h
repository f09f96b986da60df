// Sockets that the window system's wait watches: when one becomes readable
// the waits below end, so that the caller serves it. Without the window
// system nothing is watched (batch mode polls).
#pragma once
#include <vector>

namespace quorix::platform {

// Watches exactly these descriptors from now on, each armed again; a
// watch fires once until the next call.
void setWatchedSockets(const std::vector<int>& fds);

// Waits until a message is queued or a watched socket is readable.
void waitMessageOrSocket();
// Runs the window system for up to `ms`, ending early when a watched socket
// is readable; queued messages stay queued for their reader.
void waitHostEvents(int ms);

// A dialog's own loop reads no message queue: while one runs (a
// HostLoopServing is held) a readable socket calls the handler at once.
using SocketReadyHandler = void (*)();
void setSocketReadyHandler(SocketReadyHandler handler);
class HostLoopServing {
 public:
  HostLoopServing();
  ~HostLoopServing();
  HostLoopServing(const HostLoopServing&) = delete;
  HostLoopServing& operator=(const HostLoopServing&) = delete;
};

}  // namespace quorix::platform
