#pragma once

namespace quorix {

// Every subsystem's statement handlers, expression items and termination
// steps, installed once at start-up.
void registerRuntime();

}  // namespace quorix
