// The console windows' text output used by every Part: the main console's
// cell grid, the output cursor and streamed messages.
#pragma once
#include <string>

namespace quorix {

constexpr int kConsoleRows = 25;
constexpr int kConsoleCols = 80;

// Writes at the output cursor; 7 beeps, 10 is a new line (scrolling on the
// last visible row), 13 returns to column 0.
void consoleWrite(const char* text, int length);
// A streamed message in the SAY colour (error texts, "Press any key").
void consoleStream(const char* text);
void consoleSetCursor(int row, int col);
int consoleRow();
int consoleCol();
// Clears the current console window and homes the cursor.
void consoleClear();
// Writes `text` at (row, col) without control-character handling.
void consoleWriteRun(int row, int col, const char* text, int length, int attr);
// The character at a cell of the current console (0 for empty).
int consoleCellChar(int row, int col);
int consoleVisibleRows();
// The rows the window shows, or the console's own rows when no window
// shows it (batch runs).
int consoleScreenRows();
int consoleVisibleCols();
void consoleBeep();
// The mouse pointer's shape (see platform::setPointerShape); nothing in
// batch mode.
void setMouseCursor(int shape);
// Sets the current output window's title (the program's name at start).
void consoleSetTitle(const std::string& title);

}  // namespace quorix
