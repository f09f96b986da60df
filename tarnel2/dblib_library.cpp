#include "tarnel2/dblib_library.h"

#include <sybdb.h>
#include <sybfront.h>

namespace quorix {

namespace {

// The library's handlers are plain functions; they reach the sink of the
// one running link through this.
DbMessageSink* activeSink = nullptr;
bool started = false;

int onServerMessage(DBPROCESS*, DBINT, int, int, char* text, char*, char*, int) {
  if (activeSink != nullptr && text != nullptr) activeSink->serverMessage(text);
  return 0;
}

int onLibraryError(DBPROCESS*, int, int, int osError, char* text, char* osText) {
  // The library passes 0 ("Success") as well as DBNOERR when no system
  // call failed; neither is a cause worth showing.
  const bool systemCause = osError > 0 && osText != nullptr;
  if (activeSink != nullptr)
    activeSink->libraryError(text != nullptr ? text : "", systemCause ? osText : "");
  return INT_CANCEL;
}

}  // namespace

bool dbLibraryStart(DbMessageSink& sink) {
  activeSink = &sink;
  if (started) return true;
  if (dbinit() != SUCCEED) return false;
  dberrhandle(onLibraryError);
  dbmsghandle(onServerMessage);
  started = true;
  return true;
}

bool dbLibraryStarted() { return started; }

void dbLibraryEnd() {
  if (!started) return;
  dbexit();
  started = false;
}

}  // namespace quorix
