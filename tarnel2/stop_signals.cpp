/*
 * Turns stop signals into bytes on a pipe whose read end a loop can wait on. Later calls return
 * the same descriptor.
 */
#include "tarnel2/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

namespace quorix {

namespace {

// The signal handler's only way to the loop.
int stopPipe[2] = {-1, -1};

void onStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(stopPipe[1], &byte, 1);
}

}  // namespace

int stopSignalFd() {
  if (stopPipe[0] >= 0) return stopPipe[0];
  // Non-blocking, so a full pipe cannot hang the handler; made before the handlers that write to
  // it.
  if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
  return stopPipe[0];
}

}  // namespace quorix
