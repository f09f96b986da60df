// The window side of the front end, used when not in batch mode.
#pragma once
#include <string>

#include "ui/batch_answers.h"

namespace quorix {

struct ConsoleRecord;

// Starts the window system unless it runs (exits with status 2 when no
// display can be opened); a print job paints with its application.
void guiStartWindows();
// Creates the main console window, measures the cell and sizes the record.
void guiCreateMainConsole(ConsoleRecord& record);
// True when the display takes no input (offscreen): boxes and the chooser
// are then answered as in batch mode, since nobody could answer them.
bool guiAnswersByRule();
void guiBeep();
// Keys typed in the windows (processes window events meanwhile).
int guiWaitKey();
int guiPollKey();

enum class BoxIcon { kNone, kInformation, kStop, kExclamation, kQuestion };
int guiMessageBox(const std::string& caption, const std::string& text, ButtonSet buttons,
                  BoxIcon icon, bool systemModal);
int guiChooseFile(const std::string& prompt, const std::string& pattern,
                  const std::string& defaultName, bool allowNew, std::string& result);
void guiShowProgress(const std::string& title, long value, long total);

}  // namespace quorix
