// The console layer's global state beyond the calls of console.h: the
// main and current console records and the output attribute.
#pragma once
#include <cstdint>

namespace quorix {

struct ConsoleRecord;

// The main console ("CONSOLE"), made on first use: a window, or in batch
// mode the echo on stdout.
ConsoleRecord& mainConsole();
// The window that output, cursor and clearing address.
ConsoleRecord& currentConsole();
// Makes a window (the main one or a named one) the output window.
void setCurrentConsole(ConsoleRecord& record);

// The attribute of the text that follows (the current attribute).
void consoleSetAttribute(int attr);

// The console output switch: off, output only moves the cursor.
void consoleSetOutputSwitch(bool on);
bool consoleOutputSwitch();

// The screen as the program left it: the last screen dump and screenshot.
void consoleRunEnded();
// Ends the batch echo's open line and flushes stdout; also run at exit.
void consoleFinishOutput();

}  // namespace quorix
