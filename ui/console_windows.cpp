/*
 * Maps windows to console records and turns window messages into posted private messages or direct
 * actions. consoleWindowProc looks up the record of the window; a window without one still gets
 * its messages posted, but is not repainted. The help mode flag is shared state, set by two
 * private messages and cleared by leaveHelpMode.
 */
#include "ui/console_windows.h"

#include <map>

#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/message_boxes.h"
#include "ui/message_line.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

std::map<platform::WindowId, ConsoleRecord*>& registry() {
  static std::map<platform::WindowId, ConsoleRecord*> windows;
  return windows;
}

bool gHelpMode = false;

}  // namespace

bool helpMode() { return gHelpMode; }
void leaveHelpMode() { gHelpMode = false; }

void registerConsoleWindow(platform::WindowId window, ConsoleRecord* record) {
  // The map holds plain pointers and owns no record, so a record must outlive its use through the
  // map. Registering a window again replaces its record.
  registry()[window] = record;
}

ConsoleRecord* consoleOfWindow(platform::WindowId window) {
  auto it = registry().find(window);
  return it == registry().end() ? nullptr : it->second;
}

platform::WindowId windowOfConsole(const ConsoleRecord& record) {
  // A null view and a view of another type both give null here, and so window 0.
  auto* view = dynamic_cast<WindowConsoleView*>(record.view);
  return view ? view->window() : 0;
}

intptr_t consoleWindowProc(platform::WindowId window, unsigned message, uintptr_t wParam,
                           intptr_t lParam) {
  using namespace platform;
  ConsoleRecord* record = consoleOfWindow(window);
  switch (message) {
    case kWmSysCommand:
      // The low four bits of a system command are used by the system itself and have to be masked
      // off before comparing.
      if ((wParam & 0xFFF0) != kScClose) return 0;
      // The program may take the main window's Close as an event of its own.
      if ((eventMask() & 0x01) || window != mainWindow()) {
        postMessage(window, kMsgCloseRequest, wParam, lParam);
      } else if (confirmBox("Exit this Program?")) {
        runCloseRequest();
      }
      return 0;
    case kWmCommand: postMessage(window, kMsgCommand, wParam, lParam); return 0;
    case kWmHScroll: postMessage(window, kMsgHScroll, wParam, lParam); return 0;
    case kWmVScroll: postMessage(window, kMsgVScroll, wParam, lParam); return 0;
    case kWmMove:
      if (window != mainWindow()) postMessage(window, kMsgMoved, wParam, lParam);
      return 0;
    case kWmSize:
      if (wParam != 0) return 0;  // minimised or maximised
      postMessage(window, kMsgSized, wParam, lParam);
      if (record) {
        // The visible counts are renewed before the repaint, which draws from them. Only the
        // current console takes the new size.
        if (record == &currentConsole()) setClientSize(*record, pointX(lParam), pointY(lParam));
        repaintConsole(*record);
        repaintMessage(*record);
      }
      return 0;
    case kMsgHelpModeOn: gHelpMode = true; return 0;
    case kMsgHelpModeOff: gHelpMode = false; return 0;
    default: return 0;
  }
}

}  // namespace quorix
