#include "ui/outside_messages.h"

#include <chrono>

#include "platform/socket_watch.h"

namespace quorix {
namespace {

OutsideMessageServer gServer = nullptr;
OutsideMessageSockets gSockets = nullptr;

}  // namespace

void setOutsideMessageServer(OutsideMessageServer server, OutsideMessageSockets sockets) {
  gServer = server;
  gSockets = sockets;
}
bool outsideMessageServerInstalled() { return gServer != nullptr; }

void serveOutsideMessages(int waitMs, ServePoint point) {
  if (gServer) gServer(waitMs, point);
}

void watchOutsideMessageSockets() {
  if (gSockets) platform::setWatchedSockets(gSockets());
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
