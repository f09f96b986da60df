// The recovery points of the runtime. The original unwinds with Catch/Throw;
// we throw these types so that destructors run on the way.
#pragma once

namespace quorix {

// To the dispatcher's recovery point: the statement is abandoned and the
// outermost dispatcher restarts with an empty stack at the instruction pointer.
struct DispatcherUnwind {};

// To the run routine: the termination routine has cleaned up.
struct RunUnwind {};

// Ends the process with this status once every frame has unwound.
struct ProcessExit {
  int status;
};

}  // namespace quorix
