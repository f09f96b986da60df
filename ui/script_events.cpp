#include "ui/script_events.h"

#include <deque>

#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/controls.h"
#include "ui/outside_messages.h"

namespace quorix {
namespace {

std::deque<std::string>& scriptedButtons() {
  static std::deque<std::string> texts;
  return texts;
}

uintptr_t scrollWord(int code, int position) {
  return static_cast<uintptr_t>((code & 0xFFFF) | ((position & 0xFFFF) << 16));
}

// The middle of a cell, so that any rounding of the reader finds that cell.
intptr_t cellPoint(const ConsoleRecord& record, int row, int col) {
  const int x = kCellMargin + (col - record.firstCol) * record.cellWidth + record.cellWidth / 2;
  const int y = kCellMargin + row * record.cellHeight + record.cellHeight / 2;
  return platform::pointLParam(x, y);
}

}  // namespace

void postScriptEvent(const ScriptInput& event) {
  using namespace platform;
  ConsoleRecord& current = currentConsole();
  const ConsoleRecord& main = mainConsole();
  const WindowId window = windowOfConsole(current);
  switch (event.action) {
    case ScriptAction::kKey: return;
    case ScriptAction::kWait: serveOutsideMessagesFor(event.first); return;
    case ScriptAction::kClick: {
      const intptr_t point = cellPoint(current, event.first, event.second);
      postMessage(window, kWmLButtonDown, 1, point);
      postMessage(window, kWmLButtonUp, 0, point);
      return;
    }
    case ScriptAction::kMenu:
      // Menu h, item v has the command identifier 100 * (h + 1) + v.
      postMessage(windowOfConsole(main), kMsgCommand,
                  static_cast<uintptr_t>(100 * (event.first + 1) + event.second), 0);
      return;
    case ScriptAction::kButton: {
      // The press reaches the window's first button with that text; a
      // disabled button cannot be pressed. A text no button has is
      // reported as a press all the same, so that scripts can stand in
      // for buttons the program does not show.
      int id = kScriptedButtonId;
      if (const DrawObject* button = findPushButton(current, event.text)) {
        if (!controlOf(*button)->enabled()) return;
        id = controlOf(*button)->spec().id;
      }
      scriptedButtons().push_back(event.text);
      postMessage(window, kMsgCommand, static_cast<uintptr_t>(id), kScriptedButtonControl);
      return;
    }
    case ScriptAction::kClose:
      postMessage(windowOfConsole(main), kWmSysCommand, kScClose, 0);
      return;
    case ScriptAction::kVScroll:
      postMessage(window, kMsgVScroll, scrollWord(event.first, event.second), 0);
      return;
    case ScriptAction::kHScroll:
      postMessage(window, kMsgHScroll, scrollWord(event.first, event.second), 0);
      return;
    case ScriptAction::kMove:
      // The loop reports a move in cells of the main window, less two rows.
      postMessage(window, kMsgMoved, 0,
                  pointLParam(event.second * main.cellWidth, (event.first + 2) * main.cellHeight));
      return;
    case ScriptAction::kSize:
      postMessage(window, kMsgSized, 0,
                  pointLParam(kCellMargin + event.second * current.cellWidth,
                              kCellMargin + event.first * current.cellHeight));
      return;
  }
}

std::string takeScriptedButtonText() {
  auto& texts = scriptedButtons();
  if (texts.empty()) return {};
  std::string text = std::move(texts.front());
  texts.pop_front();
  return text;
}

}  // namespace quorix
