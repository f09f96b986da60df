#include "platform/socket_watch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/messages.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

struct SocketWatch {
  std::map<int, std::unique_ptr<QSocketNotifier>> notifiers;
  bool readable = false;  // a watched socket fired since the last arming
  int hostLoops = 0;
  int activations = 0;  // inside a notifier's own signal
  SocketReadyHandler handler = nullptr;
};

SocketWatch& watch() {
  static SocketWatch w;
  return w;
}

void activated(QSocketNotifier* notifier) {
  SocketWatch& w = watch();
  // Disarmed until the next arming, so that data the reader has not taken
  // yet does not fire at every turn of the host's loop.
  notifier->setEnabled(false);
  w.readable = true;
  if (w.hostLoops > 0 && w.handler) {
    ++w.activations;
    w.handler();
    --w.activations;
  }
}

}  // namespace

void setWatchedSockets(const std::vector<int>& fds) {
  if (!windowSystemStarted()) return;
  SocketWatch& w = watch();
  w.readable = false;
  for (auto it = w.notifiers.begin(); it != w.notifiers.end();) {
    if (std::find(fds.begin(), fds.end(), it->first) != fds.end()) {
      ++it;
      continue;
    }
    it->second->setEnabled(false);
    // The notifier whose signal runs now may be the one going.
    if (w.activations > 0) it->second.release()->deleteLater();
    it = w.notifiers.erase(it);
  }
  for (int fd : fds) {
    auto& notifier = w.notifiers[fd];
    if (!notifier) {
      notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QSocketNotifier* raw = notifier.get();
      QObject::connect(raw, &QSocketNotifier::activated, [raw] { activated(raw); });
    }
    notifier->setEnabled(true);
  }
}

void waitMessageOrSocket() {
  if (!windowSystemStarted()) return;
  Message m;
  while (!watch().readable && !peekMessage(m, 0, 0, false))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void waitHostEvents(int ms) {
  if (!windowSystemStarted()) return;
  bool timedOut = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&timedOut] { timedOut = true; });
  timer.start(ms);
  while (!timedOut && !watch().readable)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void setSocketReadyHandler(SocketReadyHandler handler) { watch().handler = handler; }

HostLoopServing::HostLoopServing() {
  SocketWatch& w = watch();
  ++w.hostLoops;
  // Serves what came before the loop and arms the watch.
  if (w.handler) w.handler();
}

HostLoopServing::~HostLoopServing() { --watch().hostLoops; }

}  // namespace quorix::platform
