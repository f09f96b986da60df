// The window: the status lines, an about box, and the server's sockets
// watched by the event loop.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tarnel2/link_server.h"
#include "tarnel2/status_view.h"

namespace quorix {

// Runs the window until it is closed; `lines` gives what it shows.
int runWindow(int& argc, char** argv, LinkServer& server,
              const std::function<std::vector<StatusLine>()>& lines);

}  // namespace quorix
