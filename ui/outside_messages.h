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
// Serves for waitMs in all, between statements ({Wait ms} of the input
// script).
void serveOutsideMessagesFor(int waitMs);

}  // namespace quorix
