// The event loop: waits for the next user event (key, menu choice, click,
// push button, scroll bar, window move or size, close request) and records
// it in the event record (event_record.h).
#pragma once

namespace quorix {

// Waits until the next event and returns its kind. In batch mode, and in
// windows nobody looks at, a wait with no input left ends the run.
int waitEvent();
// Looks once: the kind of the event that was waiting, or -1 when none was.
int pollEvent();

// Batch mode has no window procedure to answer the main window's system
// Close when a key reader passes it: this answers a waiting one as the
// window would (a close request with event-mask bit 0x01, otherwise the
// question "Exit this Program?").
void answerSystemClose();

// The quit message ends the run ("Exit Zarvon"): the host registers how.
using QuitHandler = void (*)();
void setQuitHandler(QuitHandler handler);
bool quitHandlerInstalled();

}  // namespace quorix
