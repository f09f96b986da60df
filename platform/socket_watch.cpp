#include "platform/socket_watch.h"

#include <QSocketNotifier>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/messages.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

std::map<int, std::unique_ptr<QSocketNotifier>>& watches() {
  static std::map<int, std::unique_ptr<QSocketNotifier>> map;
  return map;
}

}  // namespace

void setWatchedSockets(const std::vector<int>& fds) {
  if (!windowSystemStarted()) return;
  auto& map = watches();
  for (auto it = map.begin(); it != map.end();) {
    if (std::find(fds.begin(), fds.end(), it->first) == fds.end())
      it = map.erase(it);
    else
      ++it;
  }
  for (int fd : fds) {
    auto& notifier = map[fd];
    if (!notifier) {
      notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QSocketNotifier* raw = notifier.get();
      // Disarmed until the next call, so that data the loop has not read
      // yet does not post a message at every turn of the host's loop.
      QObject::connect(raw, &QSocketNotifier::activated, [raw] {
        raw->setEnabled(false);
        postMessage(0, kWmNull, 0, 0);
      });
    }
    notifier->setEnabled(true);
  }
}

}  // namespace quorix::platform
