// The runtime as a DDE server: other programs read and set memory
// variables (topic "Memory"), read and set fields of open tables and hear
// of record changes (topic: the table's alias), and move through tables
// with commands (EXECUTE).
#pragma once
#include <string>

#include "ui/outside_messages.h"

namespace quorix {

struct Runtime;
struct DdeFrame;

// Listens under the program's name: its base name without directory or
// extension, upper case, when that is a valid application name, else
// "ZARVON". Nothing is served when the socket directory is refused.
void startDdeServer(Runtime& rt, const std::string& programName);

// A connection is waiting on the listening socket.
void acceptDdeConnection(Runtime& rt);
// One frame from the server conversation `key`; a closed or malformed
// conversation is ended.
void serveDdeConversation(Runtime& rt, int key, ServePoint point);

// A record of area `area` was appended (1), written back (2) or left
// unchanged (4): the advise links of the table's fields with that event
// get the field's value.
void ddeNotifyRecord(Runtime& rt, int area, int event);

// Program end: every conversation gets a Terminate; the socket goes.
void endDdeServer(Runtime& rt);

// The command language of EXECUTE and of bracketed request items; true
// when the command succeeded.
bool runDdeCommand(Runtime& rt, const std::string& command);

}  // namespace quorix
