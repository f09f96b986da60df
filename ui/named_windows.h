// The ten named console windows beside "CONSOLE", the main window: their
// definitions, the activation order and the current window's name. In
// batch mode the windows are records without a display.
#pragma once
#include <string>

namespace quorix {

struct ConsoleRecord;

constexpr int kNamedWindowSlots = 10;
// Window names are kept, compared and reported (WINDOW()) at this length.
constexpr int kWindowNameLength = 19;
constexpr const char* kMainWindowName = "CONSOLE";

// Opens the named window, or only activates it when one of that name is
// open (its new coordinates are ignored). -1 when all slots are taken or
// the window cannot be made; 0 otherwise. `style` is the style setting.
int defineWindow(const std::string& name, int top, int left, int bottom, int right, int style);
// "CONSOLE" or an empty name is the main window; -1 for an unknown name.
int activateWindow(const std::string& name);
// 0 the main window, 1 to 10 the slots; -1 for any other number and for a
// slot that holds no open window.
int activateWindowByNumber(int number);
// Closes the window and frees its slot; -1 for an unknown or empty name.
int releaseWindow(const std::string& name);
// At program end: every named window closed, the main window current.
void releaseAllWindows();
// -1 for an unknown name. One pair (y2 or x2 negative) moves the window by
// (y1, x1); two pairs place its corners. Cells unless `pixels`.
int moveWindow(const std::string& name, int y1, int x1, int y2, int x2, bool pixels);

// A window of the runtime's own (BROWSE's grid): it takes none of the ten
// slots and no name a program could activate or release, so a program
// window of the same title is left alone. It becomes the output window
// until closePrivateWindow, which gives the output back to the window
// activated last. nullptr when it cannot be made.
ConsoleRecord* openPrivateWindow(const std::string& title, int top, int left, int bottom, int right,
                                 int style);
void closePrivateWindow(ConsoleRecord* record);

// Draws every open window again from its record, the main window last
// (ON variant 24); nothing to draw in batch mode.
void repaintAllWindows();

// The current window's name (WINDOW()).
std::string windowName();
// The definition's name of a record: "CONSOLE" for the main window.
std::string nameOfConsole(const ConsoleRecord& record);
// Names as the table keeps them: upper case, no trailing blanks, cut.
std::string windowKey(const std::string& name);
// The number of open named windows.
int openWindowCount();

}  // namespace quorix
