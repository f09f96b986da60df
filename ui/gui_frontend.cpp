/*
 * Connects the runtime to the platform layer: the main console window, keys, message boxes, the
 * file chooser and the progress dialog. Entry points that may run before any window exists call
 * startWindows, which does its work only once. Waiting and polling for a key share readKey, which
 * also dispatches window messages, so windows keep responding while a program reads keys.
 */
#include "ui/gui_frontend.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/unwind.h"
#include "platform/console_font.h"
#include "platform/dialog_units.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/progress_dialog.h"
#include "platform/window_system.h"
#include "ui/code_page.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/gui_controls.h"
#include "ui/key_message.h"
#include "ui/outside_messages.h"
#include "ui/window_console_view.h"
#include "ui/window_metrics.h"

namespace quorix {
namespace {

// Owns the main console's view; the record holds only a plain pointer to it.
std::unique_ptr<WindowConsoleView> gMainView;

void startWindows() {
  // Makes repeated calls harmless, so callers need not know who came first. When the start fails
  // the run ends with code 2 and the control factory is never installed.
  if (platform::windowSystemStarted()) return;
  std::string error;
  if (!platform::startWindowSystem(error)) {
    std::fprintf(stderr, "quorix: %s\n", error.c_str());
    throw ProcessExit{2};
  }
  installGuiControls();
}

ScreenMetrics screenMetrics() {
  const platform::FrameMetrics& frame = platform::frameMetrics();
  ScreenMetrics screen;
  screen.screenWidth = frame.screenWidth;
  screen.screenHeight = frame.screenHeight;
  screen.captionHeight = frame.captionHeight;
  screen.borderWidth = screen.borderHeight = frame.border;
  return screen;
}

// Translates name by name instead of casting, so the two enumerations may number their values
// differently. The return after the switch covers a value outside the enumeration.
platform::MessageBoxButtons buttonsOf(ButtonSet buttons) {
  switch (buttons) {
    case ButtonSet::kOk: return platform::MessageBoxButtons::kOk;
    case ButtonSet::kOkCancel: return platform::MessageBoxButtons::kOkCancel;
    case ButtonSet::kAbortRetryIgnore: return platform::MessageBoxButtons::kAbortRetryIgnore;
    case ButtonSet::kYesNoCancel: return platform::MessageBoxButtons::kYesNoCancel;
  }
  return platform::MessageBoxButtons::kOk;
}

platform::MessageBoxIcon iconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kInformation: return platform::MessageBoxIcon::kInformation;
    case BoxIcon::kStop: return platform::MessageBoxIcon::kStop;
    case BoxIcon::kExclamation: return platform::MessageBoxIcon::kExclamation;
    case BoxIcon::kQuestion: return platform::MessageBoxIcon::kQuestion;
    case BoxIcon::kNone: break;
  }
  return platform::MessageBoxIcon::kNone;
}

// Reads keyboard messages; other messages meant for window procedures are
// dispatched, the program's own private messages stay for its event reader.
int readKey(bool wait) {
  using namespace platform;
  for (;;) {
    Message message;
    // Keyboard messages are looked for first in each round, so a waiting key is taken before other
    // messages are dispatched.
    bool found = peekMessage(message, kWmKeyFirst, kWmKeyLast, true);
    if (!found) {
      // Keys that arrive meanwhile stay for the next round, and so do the
      // mouse buttons, which are the event loop's: hence the ranges around
      // the keyboard and the mouse messages.
      Message other;
      if (peekMessage(other, 1, kWmKeyFirst - 1, true) ||
          peekMessage(other, kWmKeyLast + 1, kWmMouseFirst - 1, true) ||
          peekMessage(other, kWmMouseLast + 1, kWmUser - 1, true)) {
        dispatchMessage(other);
        // Goes back to look for a key after each dispatched message, since handling it may take
        // time or post new ones. A poll therefore also works through these waiting messages before
        // it returns 0.
        continue;
      }
      if (!wait) return 0;
      waitMessageServing();
      continue;
    }
    if (int key = keyOfMessage(message)) return key;
    // A message may carry no key of its own. A wait reads on; a poll gives up at a key-down
    // without a key, but passes over other keyboard messages of that sort.
    if (!wait && message.message == kWmKeyDown) return 0;
  }
}

}  // namespace

void guiStartWindows() { startWindows(); }

void guiCreateMainConsole(ConsoleRecord& record) {
  // Must come first, since the font and frame metrics below are asked of the window system. The
  // sizes then build on each other: the font gives the cell, and the cell with the screen gives
  // the grid and the window.
  startWindows();
  platform::FontMetrics font = platform::consoleFontMetrics();
  CellSize cell = cellOfFont(font.averageCharWidth, font.height, font.externalLeading);
  MainWindowSize size = computeMainWindowSize(screenMetrics(), cell);
  platform::WindowStyle style{true, true, true};
  platform::WindowId window = platform::createWindow(
      "Zarvon Executive", style, platform::WindowRect{2, 2, size.width, size.height},
      consoleWindowProc);
  if (!window) {
    std::fprintf(stderr, "quorix: cannot create the main window\n");
    throw ProcessExit{0};
  }
  platform::setMainWindow(window);
  // The record starts with the planned grid and then takes the client size the window really has.
  // The view is attached and the window registered before the first repaint, which needs something
  // to draw on.
  initConsoleRecord(record, kKindConsole, size.gridRows, size.gridCols, cell.width, cell.height,
                    colorSlots().colorStandard);
  int width = 0, height = 0;
  platform::clientSize(window, width, height);
  setClientSize(record, width, height);
  gMainView = std::make_unique<WindowConsoleView>(window);
  record.view = gMainView.get();
  registerConsoleWindow(window, &record);
  repaintConsole(record);
}

void guiBeep() { platform::beep(); }

bool guiAnswersByRule() {
  // The window system is started first because the answer depends on the display it runs on.
  startWindows();
  return !platform::displayTakesInput();
}

int guiWaitKey() {
  mainConsole();
  return readKey(true);
}

int guiPollKey() {
  mainConsole();
  return readKey(false);
}

int guiMessageBox(const std::string& caption, const std::string& text, ButtonSet buttons,
                  BoxIcon icon, bool) {
  startWindows();
  // Button results share their numbers with the batch answers.
  return platform::showMessageBox(caption, text, buttonsOf(buttons), iconOf(icon));
}

int guiChooseFile(const std::string& prompt, const std::string& pattern,
                  const std::string& defaultName, bool allowNew, std::string& result) {
  startWindows();
  // The two zeros are the owner's position, filled in on the next line with the current console's
  // client origin.
  platform::FileChooserRequest request{prompt, pattern, defaultName, allowNew, 0, 0};
  platform::clientOrigin(windowOfConsole(currentConsole()), request.ownerX, request.ownerY);
  return platform::runFileChooser(request, result);
}

void guiShowProgress(const std::string& title, long value, long total) {
  // The arguments choose the action. ("Copy", 0, 200) opens the dialog, ("", 50, 200) moves it to
  // 50 of 200, and ("", 0, 0) closes it. This test comes first, so two zeros close the dialog even
  // when a title is given.
  if (total == 0 && value == 0) {
    if (platform::progressDialogOpen()) platform::closeProgressDialog();
    return;
  }
  if (!title.empty() && total > 0) {
    startWindows();
    // The dialog's layout puts it at (50, 51) dialog units in its owner.
    int x = 0, y = 0;
    platform::clientOrigin(windowOfConsole(currentConsole()), x, y);
    // Dialog units are converted to pixels and added to the screen position of the console's
    // client area.
    platform::openProgressDialog(codePageToUtf8(title), x + platform::dialogUnitsX(50),
                                 y + platform::dialogUnitsY(51));
    // A new dialog starts at 0, whatever value was passed with the title.
    platform::setProgress(0, total);
    return;
  }
  // An update with no dialog open is ignored.
  if (platform::progressDialogOpen()) platform::setProgress(value, total);
}

}  // namespace quorix
