// Counts the heap allocations the process makes while counting is on. The
// counter replaces malloc, calloc and realloc (operator new goes through
// malloc) and hands every request on to the C library's allocator.
#pragma once

namespace quorix::test {

// False in a sanitizer build, whose runtime owns malloc: nothing is counted.
bool allocationCountingAvailable();

void startCountingAllocations();
// Stops counting; returns the number of allocations since the start.
long stopCountingAllocations();

}  // namespace quorix::test
