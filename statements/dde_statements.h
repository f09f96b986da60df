// The DDE statements (opcodes 193 to 197), the data procedure's ON
// variant and the DDE functions ISDDE(), CONTACT(), REQUEST(),
// SENDDATA(), AUTODATA() and STOPDATA().
#pragma once

namespace quorix {

struct Runtime;

void registerDdeStatements();

// Program end: the client conversation is terminated and every server
// conversation ended.
void endDdeConversations(Runtime& rt);

}  // namespace quorix
