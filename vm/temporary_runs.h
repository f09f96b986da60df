// Where the temporaries of a run of statements start (see temporaries.h):
// a run marks the next free buffer as its own start and gives the outer
// run's mark back when it ends, however it ends; each of its statements
// starts taking at the mark again when the stack is back where the run
// began.
#pragma once
#include "vm/runtime.h"

namespace quorix {

class TemporaryRun {
 public:
  explicit TemporaryRun(Runtime& rt)
      : ring_(rt.temporaries),
        floor_(ring_.floor),
        stackBase_(ring_.stackBase),
        searched_(ring_.searchedAtRunStart) {
    ring_.floor = ring_.next;
    ring_.stackBase = rt.stack.top;
    ring_.searchedAtRunStart = ring_.searching;
  }
  ~TemporaryRun() {
    ring_.floor = floor_;
    ring_.stackBase = stackBase_;
    ring_.searchedAtRunStart = searched_;
  }
  TemporaryRun(const TemporaryRun&) = delete;
  TemporaryRun& operator=(const TemporaryRun&) = delete;

 private:
  TemporaryRing& ring_;
  int floor_;
  const StackEntry* stackBase_;
  bool searched_;
};

// takeTemporary, inline: the next buffer in order, or the search once the
// area has filled.
inline char* takeNextTemporary(Runtime& rt) {
  TemporaryRing& ring = rt.temporaries;
  if (ring.searching || ring.next == kTemporaryCount) [[unlikely]]
    return searchTemporary(rt);
  char* buffer = ring.buffers[ring.next++];
  buffer[0] = 0;
  return buffer;
}

// At a statement's start: nothing of the run's earlier statements is
// still held, unless something stayed on the stack.
inline void restartTemporaries(Runtime& rt) {
  TemporaryRing& ring = rt.temporaries;
  if (rt.stack.top <= ring.stackBase && !ring.searchedAtRunStart) {
    ring.next = ring.floor;
    ring.searching = false;
  }
}

// The outermost loop, with the stack emptied and no run under way: every
// buffer is free again (an error that unwound the runs leaves the cursor
// wherever the failed statement took it).
inline void resetTemporaries(Runtime& rt) {
  TemporaryRing& ring = rt.temporaries;
  ring.next = ring.floor = 0;
  ring.stackBase = nullptr;
  ring.searchedAtRunStart = ring.searching = false;
}

}  // namespace quorix
