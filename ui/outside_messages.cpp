#include "ui/outside_messages.h"

#include <chrono>

namespace quorix {
namespace {

OutsideMessageServer gServer = nullptr;

}  // namespace

void setOutsideMessageServer(OutsideMessageServer server) { gServer = server; }
bool outsideMessageServerInstalled() { return gServer != nullptr; }

void serveOutsideMessages(int waitMs, ServePoint point) {
  if (gServer) gServer(waitMs, point);
}

void serveOutsideMessagesFor(int waitMs) {
  if (!gServer) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(waitMs);
  for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    gServer(static_cast<int>(left) + 1, ServePoint::kEventWait);
  }
}

}  // namespace quorix
