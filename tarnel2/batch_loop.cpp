#include "tarnel2/batch_loop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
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

int runBatch(LinkServer& server, const std::function<void()>& show) {
  if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return 1;
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
  show();
  for (;;) {
    std::vector<pollfd> fds{pollfd{stopPipe[0], POLLIN, 0}};
    for (int fd : server.watchedFds()) fds.push_back(pollfd{fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    if (fds[0].revents != 0) break;
    for (std::size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      // One message at a time: handling it may change the descriptors.
      server.handle(fds[i].fd);
      show();
      break;
    }
  }
  ::close(stopPipe[0]);
  ::close(stopPipe[1]);
  return 0;
}

}  // namespace quorix
