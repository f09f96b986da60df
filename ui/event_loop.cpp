#include "ui/event_loop.h"

#include "core/unwind.h"
#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/control_identifiers.h"
#include "ui/controls.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/key_message.h"
#include "ui/keyboard.h"
#include "ui/keyboard_queue.h"
#include "ui/menu_bar.h"
#include "ui/message_boxes.h"
#include "ui/outside_messages.h"
#include "ui/script_events.h"

namespace quorix {
namespace {

using namespace platform;

constexpr int kMaskClose = 0x01;
constexpr int kMaskMenu = 0x02;
constexpr int kMaskClick = 0x04;
constexpr int kMaskMove = 0x20;
constexpr int kMaskSize = 0x40;

constexpr int kScrollThumb = 4;
constexpr int kScrollEnd = 8;

QuitHandler gQuitHandler = nullptr;
int gLastScrollCode = -1;  // the line or page scroll an end-of-scroll reports

bool isKeyboardMessage(unsigned message) { return message >= kWmKeyFirst && message <= kWmKeyLast; }

bool isButtonDown(unsigned message) {
  return message == kWmLButtonDown || message == kWmRButtonDown || message == kWmMButtonDown;
}

bool isButtonUp(unsigned message) {
  return message == kWmLButtonUp || message == kWmRButtonUp || message == kWmMButtonUp;
}

// The cell of a point of a window's client area.
void setMouseCell(const ConsoleRecord& record, intptr_t point) {
  EventRecord& ev = eventRecord();
  ev.mouseCol = record.firstCol + (pointX(point) - kCellMargin) / record.cellWidth;
  ev.mouseRow = (pointY(point) - kCellMargin) / record.cellHeight;
}

// A window of the program: in batch mode the one console has window 0.
ConsoleRecord* knownConsole(WindowId window) {
  if (window == 0) return batchMode() ? &currentConsole() : nullptr;
  return consoleOfWindow(window);
}

bool inCurrentWindow(WindowId window) { return window == windowOfConsole(currentConsole()); }

bool keyEvent(int key) {
  if (!key) return false;
  EventRecord& ev = eventRecord();
  ++ev.keyCount;
  ev.eventKind = kEventKey;
  ev.lastKey = key;
  return true;
}

bool event(int kind) {
  eventRecord().eventKind = kind;
  return true;
}

bool command(const Message& m) {
  EventRecord& ev = eventRecord();
  const int id = static_cast<int>(m.wParam & 0xFFFF);
  const int notification = static_cast<int>((m.wParam >> 16) & 0xFFFF);
  if (m.lParam == 0) {  // a menu item
    // A scripted choice may come for an item greyed since it was queued.
    if (menuCommandGreyed(id)) return false;
    if (!(eventMask() & kMaskMenu)) {
      dispatchMessage(m);
      return false;
    }
    ev.eventMenu = id / 100;
    ev.eventItem = id % 100;
    return event(kEventMenu);
  }
  // Controls with actions of their own act and make no event; nor do
  // notifications other than a push button's press.
  if (isBoundControlId(id)) {
    // A list box's choice comes as its item from 1; 0 keeps the selection.
    if (ConsoleRecord* record = knownConsole(m.window))
      controlCommand(*record, id, notification - 1);
    return false;
  }
  if (notification != 0 && notification != 5) return false;
  if (m.lParam == kScriptedButtonControl) {
    ev.buttonText = takeScriptedButtonText();
  } else if (m.lParam == kControlWidgetSource) {
    ConsoleRecord* record = knownConsole(m.window);
    const DrawObject* button = record ? findPushButtonById(*record, id) : nullptr;
    if (!button) return false;
    ev.buttonText = controlOf(*button)->spec().text;
  } else {
    ev.buttonText = windowTitle(static_cast<WindowId>(m.lParam));
  }
  if (ev.buttonText.size() > kButtonTextMax) ev.buttonText.resize(kButtonTextMax);
  return event(kEventButton);
}

bool buttonDown(const Message& m) {
  // A scripted click may fall on a bound control: it chooses there and
  // makes no event. (A real click reaches the control's own widget.)
  if (ConsoleRecord* record = knownConsole(m.window))
    if (clickBoundControl(*record, pointX(m.lParam), pointY(m.lParam))) return false;
  EventRecord& ev = eventRecord();
  ev.mouseState = 2;
  if (inCurrentWindow(m.window)) {
    ev.mouseState = 1;
    setMouseCell(currentConsole(), m.lParam);
    dispatchMessage(m);
    return (eventMask() & kMaskClick) && event(kEventClick);
  }
  if (knownConsole(m.window) && (eventMask() & kMaskClick))
    postMessage(m.window, kMsgClick, m.wParam, m.lParam);
  dispatchMessage(m);
  return false;
}

bool scroll(const Message& m) {
  int code = static_cast<int>(m.wParam & 0xFFFF);
  const int position = static_cast<int>((m.wParam >> 16) & 0xFFFF);
  if (code == kScrollEnd) {
    // The end of a line or page scroll reports that scroll once more.
    code = gLastScrollCode;
    gLastScrollCode = -1;
    if (code < 0) return false;
  } else if (code > kScrollThumb) {
    return false;
  } else if (code < kScrollThumb) {
    gLastScrollCode = code;
  }
  EventRecord& ev = eventRecord();
  ev.eventMenu = m.message == kMsgVScroll ? 2 : 1;
  ev.eventItem = code + 1;
  ev.mouseRow = code == kScrollThumb ? position + 1 : position;
  return event(kEventScroll);
}

// The main window's system Close when there is no window procedure to take
// it (batch mode): what the console window procedure does.
bool systemClose(const Message& m) {
  if (eventMask() & kMaskClose) return event(kEventClose);
  if (confirmBox("Exit this Program?")) runCloseRequest();
  (void)m;
  return false;
}

// Handles one message taken from the queue; true when it is an event.
bool classify(const Message& m) {
  EventRecord& ev = eventRecord();
  switch (m.message) {
    case kWmQuit:
      if (gQuitHandler) gQuitHandler();
      consoleFinishOutput();
      throw ProcessExit{0};
    case kMsgCommand: return command(m);
    case kMsgClick:
      if (ConsoleRecord* record = knownConsole(m.window)) setMouseCell(*record, m.lParam);
      return event(kEventClick);
    case kMsgCloseRequest: return event(kEventClose);
    case kMsgVScroll:
    case kMsgHScroll: return scroll(m);
    case kMsgMoved: {
      if (!(eventMask() & kMaskMove)) return false;
      const ConsoleRecord& main = mainConsole();
      ev.mouseRow = pointY(m.lParam) / main.cellHeight - 2;
      ev.mouseCol = pointX(m.lParam) / main.cellWidth;
      return event(kEventMove);
    }
    case kMsgSized: {
      if (!(eventMask() & kMaskSize)) return false;
      const ConsoleRecord* record = knownConsole(m.window);
      if (!record) record = &currentConsole();
      ev.mouseRow = (pointY(m.lParam) - kCellMargin) / record->cellHeight;
      ev.mouseCol = (pointX(m.lParam) - kCellMargin) / record->cellWidth;
      return event(kEventSize);
    }
    case kMsgMouseActivate:
      if (!knownConsole(m.window)) return false;
      ev.mouseState = 2;
      return (eventMask() & kMaskClick) && event(kEventActivate);
    case kWmSysCommand:
      if (m.window == 0 && (m.wParam & 0xFFF0) == kScClose) return systemClose(m);
      dispatchMessage(m);
      return false;
    default: break;
  }
  if (isButtonDown(m.message)) return buttonDown(m);
  if (isButtonUp(m.message)) {
    if (ev.mouseState == 1 && knownConsole(m.window))
      setMouseCell(*knownConsole(m.window), m.lParam);
    ev.mouseState = 0;
  }
  dispatchMessage(m);
  return false;
}

// Waits for the windows to post something; false when nothing can come.
bool waitForWindows() {
  if (batchMode() || !displayTakesInput()) return false;
  saveRequestedScreenshot();
  waitMessageServing();
  return true;
}

// One round of the loop: true when it ended with an event; false when
// `wait` is false and nothing was waiting.
bool nextEvent(bool wait) {
  for (;;) {
    if (hasStuffedKey()) {
      if (keyEvent(pollKey())) return true;
      continue;
    }
    Message m;
    if (peekMessage(m, 0, 0, false)) {
      peekMessage(m, 0, 0, true);
      if (isKeyboardMessage(m.message) ? keyEvent(offerToHotKeys(keyOfMessage(m))) : classify(m))
        return true;
      continue;
    }
    // Nothing queued: other programs' messages are answered first, then
    // the script types or acts next, when there is one.
    serveWhileWaiting();
    if (batchMode() || frontendOptions().keysGiven) {
      // In batch mode a wait reads on: stdin may still bring lines.
      ScriptInput input;
      if (nextScriptInput(false, input) || (wait && batchMode() && nextScriptInput(true, input))) {
        if (!input.isKey()) {
          postScriptEvent(input);
        } else if (keyEvent(offerToHotKeys(input.key))) {
          return true;
        }
        continue;
      }
    }
    if (!wait) return false;
    if (!waitForWindows()) endRunWithoutInput();
  }
}

int runLoop(bool wait) {
  // The windows exist before anything can be read from them.
  currentConsole();
  eventRecord().eventKind = kEventNone;
  nextEvent(wait);
  return eventRecord().eventKind;
}

}  // namespace

void answerSystemClose() {
  Message m;
  while (peekMessage(m, kWmSysCommand, kWmSysCommand, false) && m.window == 0) {
    peekMessage(m, kWmSysCommand, kWmSysCommand, true);
    if ((m.wParam & 0xFFF0) != kScClose) continue;
    if (eventMask() & kMaskClose) {
      postMessage(0, kMsgCloseRequest, m.wParam, m.lParam);
    } else if (confirmBox("Exit this Program?")) {
      runCloseRequest();
    }
  }
}

int waitEvent() { return runLoop(true); }
int pollEvent() { return runLoop(false); }

void setQuitHandler(QuitHandler handler) { gQuitHandler = handler; }
bool quitHandlerInstalled() { return gQuitHandler != nullptr; }

}  // namespace quorix
