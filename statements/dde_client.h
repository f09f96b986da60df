// The runtime as a DDE client: one conversation at a time with a server
// chosen by application and topic, for the DDE statements and the
// functions CONTACT(), REQUEST(), SENDDATA(), AUTODATA() and STOPDATA().
#pragma once
#include <string>

#include "ui/outside_messages.h"

namespace quorix {

struct Runtime;

// Nothing when a record exists (also when no server answered).
void ddeConnect(Runtime& rt, const std::string& application, const std::string& topic);
bool ddeContact(Runtime& rt);
// The item's text (at most 253 characters); empty without a conversation
// or when the server refused.
std::string ddeRequest(Runtime& rt, const std::string& item);
bool ddeSendData(Runtime& rt, const std::string& item, const std::string& value);
// Asks for notices of the item; without a positive acknowledgement the
// error box says "No Contact".
bool ddeAutoData(Runtime& rt, const std::string& item);
bool ddeStopData(Runtime& rt, const std::string& item);
void ddeExecute(Runtime& rt, const std::string& command);
void ddeTerminate(Runtime& rt);
// flags bit 0 clear: the data procedure is removed; bit 2: it runs before
// the value is stored. Error 140 without a conversation, 2 without the
// variable.
void ddeWatch(Runtime& rt, const std::string& name, int flags);
void ddeUnwatch(Runtime& rt);
void ddeSetProcedure(Runtime& rt, int entry);

// A frame arrived on the client conversation outside a wait: notices are
// stored at once between statements, held inside one.
void serveDdeClient(Runtime& rt, ServePoint point);
// Stores the notices held while a statement ran.
void deliverHeldDdeData(Runtime& rt);

}  // namespace quorix
