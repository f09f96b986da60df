// Messages from other programs (the DDE conversations) that arrive on
// sockets rather than through the window system. The layer that holds the
// conversations installs the server; the event loop, pumpMessages and the
// {Wait ms} input token call it.
#pragma once
#include <vector>

namespace quorix {

// Where the messages are served: an event wait lies between statements,
// so anything may run; inside a statement (pumpMessages, a wait for a DDE
// answer) nothing may move or close a table the statement is using.
enum class ServePoint { kEventWait, kInsideStatement };

// Serves what is waiting, blocking up to waitMs (0: only what is there)
// for the first message.
using OutsideMessageServer = void (*)(int waitMs, ServePoint point);
// The descriptors the messages arrive on, for a wait of the window system.
using OutsideMessageSockets = std::vector<int> (*)();
void setOutsideMessageServer(OutsideMessageServer server, OutsideMessageSockets sockets);
bool outsideMessageServerInstalled();

void serveOutsideMessages(int waitMs, ServePoint point);
// Has the window system's wait end when one of the sockets is readable.
void watchOutsideMessageSockets();
// Serves for waitMs in all at the point of the wait ({Wait ms} of the
// input script). With windows the window system's wait ends early when a
// socket is readable, so that the partner is answered at once.
void serveOutsideMessagesFor(int waitMs);

// A wait for the user is between statements (WAIT, READ, INKEY(0), EVENT())
// unless a statement that waits in its middle holds a StatementWait
// (BROWSE, MENU TO, the memo editor, the picture window, a listing's
// pause): then commands that could move its tables are answered busy.
class StatementWait {
 public:
  StatementWait();
  ~StatementWait();
  StatementWait(const StatementWait&) = delete;
  StatementWait& operator=(const StatementWait&) = delete;
};
ServePoint waitServePoint();
// Serves what is waiting at the point of the wait; where the program waits
// for the user without waiting for the window system (batch mode).
void serveWhileWaiting();
// The window system's wait for a message, serving what arrives meanwhile.
void waitMessageServing();

}  // namespace quorix
