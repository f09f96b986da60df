// A dialog's own loop reads no message queue: a partner's socket that
// becomes readable meanwhile is served from the socket watch at once.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "platform/modal_frame.h"
#include "platform/socket_watch.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

struct Served {
  int calls = 0;
  int fd = -1;
  ModalFrame* frame = nullptr;
};
Served gServed;

// Reads what came and ends the dialog; the first call comes as the loop
// starts, with nothing to read yet.
void serve() {
  ++gServed.calls;
  char byte = 0;
  if (::recv(gServed.fd, &byte, 1, MSG_DONTWAIT) == 1 && gServed.frame) gServed.frame->done(byte);
  setWatchedSockets({gServed.fd});
}

TEST(DialogSocketServing, ReadableSocketIsServedInsideTheDialogLoop) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string error;
  ASSERT_TRUE(startWindowSystem(error)) << error;
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  gServed.fd = pair[0];
  setSocketReadyHandler(serve);
  ModalFrame frame("Box");
  gServed.frame = &frame;
  // The partner writes once the dialog waits; should nothing serve it, the
  // dialog ends without the partner's byte instead of hanging.
  QTimer::singleShot(0, [&] { ASSERT_EQ(::write(pair[1], "\x07", 1), 1); });
  QTimer::singleShot(10000, [&] { frame.done(-1); });
  EXPECT_EQ(frame.exec(), 7);
  EXPECT_GE(gServed.calls, 2);
  setSocketReadyHandler(nullptr);
  setWatchedSockets({});
  ::close(pair[0]);
  ::close(pair[1]);
}

}  // namespace
}  // namespace quorix::platform
