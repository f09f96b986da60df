/*
 * Measures elapsed time from one steady clock reading, taken during static initialisation and
 * shared by both functions.
 */
#include "platform/steady_clock.h"

#include <chrono>

namespace quorix::platform {
namespace {

const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();

}  // namespace

uint32_t tickCount() {
  auto elapsed = std::chrono::steady_clock::now() - gStart;
  // Keeps the low 32 bits, so the count starts again from 0.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

double secondsSinceStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

}  // namespace quorix::platform
