// Watching the DDE sockets: the listening socket, the server's
// conversations and the client's, served from the event loop (through the
// outside-message hook) and from the client's waits.
#pragma once
#include "ui/outside_messages.h"

namespace quorix {

struct Runtime;

// Waits up to waitMs (-1: for ever) for any DDE socket, then serves the
// server sockets that are readable as at `point`. With `stopAtClient` the
// client socket is watched too and left unread: true when it is readable.
// Otherwise the client's frames are served as well.
bool pollDdeSockets(Runtime& rt, int waitMs, ServePoint point, bool stopAtClient);

// Installs the outside-message hook for `rt`.
void installDdeServing(Runtime& rt);

}  // namespace quorix
