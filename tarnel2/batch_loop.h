// Serving without a window: until SIGTERM or SIGINT, with what the window
// would show written to stdout after every message.
#pragma once
#include <functional>

#include "tarnel2/link_server.h"

namespace quorix {

// `show` is called once at the start and after every handled message.
int runBatch(LinkServer& server, const std::function<void()>& show);

}  // namespace quorix
