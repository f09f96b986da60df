/*
 * Waits in poll for the stop descriptor or one of the server's, which are gathered afresh each
 * round, and lets the server handle one at a time. A stop wins over waiting messages and returns
 * 0; a failure returns 1.
 */
#include "tarnel2/batch_loop.h"

#include <poll.h>
#include <cerrno>

#include "tarnel2/stop_signals.h"

namespace quorix {

int runBatch(LinkServer& server, const std::function<void()>& show) {
  const int stop = stopSignalFd();
  if (stop < 0) return 1;
  show();
  for (;;) {
    std::vector<pollfd> fds{pollfd{stop, POLLIN, 0}};
    for (int fd : server.watchedFds()) fds.push_back(pollfd{fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return 1;
    }
    if (fds[0].revents != 0) return 0;
    for (std::size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      // One message at a time: handling it may change the descriptors.
      server.handle(fds[i].fd);
      show();
      break;
    }
  }
}

}  // namespace quorix
