// Screen dumps for testing without a display (--screen-dump FILE): at
// every key wait and at the end of the run, the current window's text
// grid, an attribute map and a line of its objects, controls and menu bar.
// The format is in docs/batch-mode.md.
#pragma once
#include <functional>
#include <string>

namespace quorix {

struct ConsoleRecord;

// The dump of one window, as the file gets it.
std::string formatScreenDump(const ConsoleRecord& record, const std::string& name,
                             const std::string& when);
// Called by the key wait; writes nothing without --screen-dump.
void dumpScreenAtKeyWait();
// A beep, which a run without a display cannot hear: "== beep" between the
// dumps.
void noteBeepInDump();
// At the end of the run.
void dumpScreenAtEnd();
// The menu bar's description for the dumps ("none" until one is set).
void setMenuBarDescriber(std::function<std::string()> describe);

}  // namespace quorix
