// Elapsed time for timers and tick counts, unaffected by clock changes.
#pragma once
#include <cstdint>

namespace quorix::platform {

// Milliseconds since the process started (wraps after 49 days).
uint32_t tickCount();
double secondsSinceStart();

}  // namespace quorix::platform
