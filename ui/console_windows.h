// Which console record belongs to which window, and the console part of
// the console window class's window procedure.
#pragma once
#include <cstdint>

#include "platform/messages.h"

namespace quorix {

struct ConsoleRecord;

void registerConsoleWindow(platform::WindowId window, ConsoleRecord* record);
ConsoleRecord* consoleOfWindow(platform::WindowId window);
// The window of a record, or 0 (batch mode, or a record without a window).
platform::WindowId windowOfConsole(const ConsoleRecord& record);

// Help mode (Shift+F1 on, Escape off; a help call leaves it).
bool helpMode();
void leaveHelpMode();

// Turns close requests, commands, moves and sizes into the runtime's private
// messages; asks "Exit this Program?" for the main window's Close.
intptr_t consoleWindowProc(platform::WindowId window, unsigned message, uintptr_t wParam,
                           intptr_t lParam);

}  // namespace quorix
