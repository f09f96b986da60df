/*
 * Gathers the open DDE sockets, waits on them with poll and hands each ready one to the server or
 * client code. Two hooks connect this to the event loop and find their runtime through gServed, so
 * they do nothing until installDdeServing has run. A client wait can call pollDdeSockets directly
 * and keep its own frame unread.
 */
#include "statements/dde_serving.h"

#include <poll.h>

#include <cerrno>
#include <vector>

#include "statements/dde_client.h"
#include "statements/dde_server.h"
#include "statements/dde_state.h"
#include "statements/statement_context.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

Runtime* gServed = nullptr;

enum class Source { kListener, kServer, kClient };

// The key travels with the descriptor so that a ready socket leads back to its conversation;
// listener and client entries carry 0.
struct Watched {
  Source source;
  int key;  // kServer: the conversation
  int fd;
};

// Every socket that can bring a message now.
std::vector<Watched> watchedSockets(const DdeState& dde) {
  std::vector<Watched> what;
  if (dde.server.listener.fd() >= 0)
    what.push_back({Source::kListener, 0, dde.server.listener.fd()});
  for (const auto& [key, socket] : dde.server.sockets)
    if (socket->open()) what.push_back({Source::kServer, key, socket->fd()});
  if (dde.client.conversation && dde.client.conversation->open())
    what.push_back({Source::kClient, 0, dde.client.conversation->fd()});
  return what;
}

void serveHook(int waitMs, ServePoint point) {
  if (!gServed) return;
  // Notices held back while a statement ran go out before the wait, and those held during it go
  // out afterwards.
  if (point == ServePoint::kEventWait) deliverHeldDdeData(*gServed);
  pollDdeSockets(*gServed, waitMs, point, false);
  if (point == ServePoint::kEventWait) deliverHeldDdeData(*gServed);
}

std::vector<int> socketsHook() {
  std::vector<int> fds;
  if (gServed)
    for (const Watched& w : watchedSockets(statementContext(*gServed).dde)) fds.push_back(w.fd);
  return fds;
}

}  // namespace

bool pollDdeSockets(Runtime& rt, int waitMs, ServePoint point, bool stopAtClient) {
  const std::vector<Watched> what = watchedSockets(statementContext(rt).dde);
  std::vector<pollfd> fds;
  // Built in the same order as `what`, so index i names one socket in both lists; a connection
  // accepted below is first polled on the next call.
  for (const Watched& w : what) fds.push_back(pollfd{w.fd, POLLIN, 0});
  if (fds.empty()) {
    // Nothing to watch: a wait for a partner still takes its time, idle.
    if (waitMs > 0) ::poll(nullptr, 0, waitMs);
    return false;
  }
  int ready;
  do ready = ::poll(fds.data(), fds.size(), waitMs);
  while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  bool clientReadable = false;
  for (size_t i = 0; i < fds.size(); ++i) {
    // A hang-up or error counts as ready too, so that a closed partner is served and ended.
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    switch (what[i].source) {
      case Source::kListener: acceptDdeConnection(rt); break;
      case Source::kServer: serveDdeConversation(rt, what[i].key, point); break;
      case Source::kClient:
        if (stopAtClient)
          clientReadable = true;
        else
          serveDdeClient(rt, point);
        break;
    }
  }
  return clientReadable;
}

void installDdeServing(Runtime& rt) {
  gServed = &rt;
  setOutsideMessageServer(serveHook, socketsHook);
}

}  // namespace quorix
