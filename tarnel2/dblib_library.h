// The database library's start, end and handlers. Both backends start it:
// value conversion needs it, and its handlers pass messages to the sink.
#pragma once
#include "tarnel2/sql_backend.h"

namespace quorix {

// Starts the library (once until dbLibraryEnd) and routes its messages
// and errors to `sink`.
bool dbLibraryStart(DbMessageSink& sink);
bool dbLibraryStarted();
// Closes every connection the library holds and ends its use.
void dbLibraryEnd();

}  // namespace quorix
