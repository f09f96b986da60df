/*
 * Keeps one installed pair of callbacks, a server for messages from other programs and a lister of
 * their sockets, and calls them from the program's waits. Each call does nothing while its
 * callback is null, so callers need not test first. A count of live StatementWait objects decides
 * whether a wait serves as kInsideStatement or as kEventWait.
 */
#include "ui/outside_messages.h"

#include <chrono>

#include "platform/socket_watch.h"
#include "platform/window_system.h"

namespace quorix {
namespace {

OutsideMessageServer gServer = nullptr;
OutsideMessageSockets gSockets = nullptr;
int gStatementWaits = 0;

// A dialog's own loop reads no message queue: its readable sockets are
// served from the watch. A dialog is always shown by a statement.
void serveDuringHostLoop() {
  serveOutsideMessages(0, ServePoint::kInsideStatement);
  watchOutsideMessageSockets();
}

}  // namespace

void setOutsideMessageServer(OutsideMessageServer server, OutsideMessageSockets sockets) {
  gServer = server;
  gSockets = sockets;
  platform::setSocketReadyHandler(server ? serveDuringHostLoop : nullptr);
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
    // The cast drops fractions: with 0.4 ms to go left is 0. Passing left + 1 below avoids zero
    // waits that would spin until the end time.
    const int left =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count());
    if (platform::windowSystemStarted()) {
      // The window system goes on running (repaints, the sockets' watch).
      watchOutsideMessageSockets();
      platform::waitHostEvents(left + 1);
      gServer(0, waitServePoint());
    } else {
      gServer(left + 1, waitServePoint());
    }
  }
}

// A count, not a flag, so that nested waits stay inside a statement until the last one is
// destroyed.
StatementWait::StatementWait() { ++gStatementWaits; }
StatementWait::~StatementWait() { --gStatementWaits; }

ServePoint waitServePoint() {
  return gStatementWaits > 0 ? ServePoint::kInsideStatement : ServePoint::kEventWait;
}

void serveWhileWaiting() { serveOutsideMessages(0, waitServePoint()); }

void waitMessageServing() {
  serveWhileWaiting();
  platform::flushDisplay(true);
  watchOutsideMessageSockets();
  platform::waitMessageOrSocket();
  serveWhileWaiting();
}

}  // namespace quorix
