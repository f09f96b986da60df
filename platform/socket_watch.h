// Sockets that the window system's wait watches: when one becomes readable
// the wait ends (a null message is posted), so that the event loop serves
// it. Without the window system nothing is watched (batch mode polls).
#pragma once
#include <vector>

namespace quorix::platform {

// Watches exactly these descriptors from now on, each armed again; a
// watch fires once until the next call.
void setWatchedSockets(const std::vector<int>& fds);

}  // namespace quorix::platform
