/*
 * Counts malloc, calloc and realloc calls between a start and a stop, using one flag and one
 * counter shared by all threads. In a sanitizer build the replacements are left out and the
 * counter stays at zero.
 */
#include "tests/bench_alloc/counting_allocator.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QUORIX_SANITIZED_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUORIX_SANITIZED_MALLOC 1
#endif
#endif

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

// Must not allocate: malloc calls it, so it would recurse. Relaxed order suffices, since the
// atomic add alone keeps counts from being lost.
[[maybe_unused]] void note() {
  if (gCounting.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#ifndef QUORIX_SANITIZED_MALLOC
// glibc's own entry points; replacing the public names in the executable
// makes every library's allocations come through here first.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);

void* malloc(size_t size) {
  note();
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  note();
  return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
  note();
  return __libc_realloc(p, size);
}
}
#endif

namespace quorix::test {

bool allocationCountingAvailable() {
#ifdef QUORIX_SANITIZED_MALLOC
  return false;
#else
  return true;
#endif
}

void startCountingAllocations() {
  // Zeroed before the flag goes up; the other order could wipe out an allocation already counted.
  gAllocations.store(0);
  gCounting.store(true);
}

long stopCountingAllocations() {
  gCounting.store(false);
  return gAllocations.load();
}

}  // namespace quorix::test
