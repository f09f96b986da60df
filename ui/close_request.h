// What happens when the user closes the main window through its system menu
// and confirms "Exit this Program?": the host registers the termination it
// wants ("User Aborted"). Without a handler the run ends with status 0.
#pragma once

namespace quorix {

using CloseRequestHandler = void (*)();
void setCloseRequestHandler(CloseRequestHandler handler);
// Runs the handler; if there is none, or it returns, ends the run.
[[noreturn]] void runCloseRequest();

// The EVENTMSK setting: which user actions become program events (bit
// 0x01: the main window's Close becomes a close request instead of the
// question). Starts at 0x1E.
int eventMask();
void setEventMask(int mask);
// True when a close request handler is installed.
bool closeRequestHandlerInstalled();

}  // namespace quorix
