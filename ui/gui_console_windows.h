// The named console windows on the display: each a window of the platform
// layer with its own surface, drawn by a WindowConsoleView.
#pragma once
#include <string>

namespace quorix {

struct ConsoleRecord;
struct FrameSizes;
struct WindowFrameStyle;
struct WindowGeometry;

// The cell and frame sizes of the display.
void guiFrameSizes(FrameSizes& sizes);
// False when the window cannot be made.
bool guiCreateConsoleWindow(ConsoleRecord& record, const std::string& title,
                            const WindowGeometry& geometry, const WindowFrameStyle& frame);
void guiDestroyConsoleWindow(ConsoleRecord& record);
void guiFocusConsoleWindow(ConsoleRecord& record);
std::string guiWindowTitle(const ConsoleRecord& record);
void guiSetWindowTitle(const ConsoleRecord& record, const std::string& title);
// Pixels; with y2 or x2 negative the window moves by (y1, x1).
void guiMoveConsoleWindow(ConsoleRecord& record, int y1, int x1, int y2, int x2);

}  // namespace quorix
