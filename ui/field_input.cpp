/*
 * Waits for a key during a READ while mouse clicks act between the keys. Each round of
 * waitFieldKey calls peekKey, lets serveClicks work through the clicks and control commands at the
 * front of the message queue, and only then asks for a key. A click on a field comes back as
 * kKeyFieldClick, with the field's number left in the shared event record by fieldClick.
 */
#include "ui/field_input.h"

#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/close_request.h"
#include "ui/console_key_wait.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/control_identifiers.h"
#include "ui/controls.h"
#include "ui/event_record.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/outside_messages.h"
#include "ui/read_state.h"

namespace quorix {
namespace {

using namespace platform;

constexpr int kMaskGetClick = 0x10;

bool isButtonMessage(unsigned message) {
  return message == kWmLButtonDown || message == kWmRButtonDown || message == kWmMButtonDown ||
         message == kWmLButtonUp || message == kWmRButtonUp || message == kWmMButtonUp;
}

// Only a press acts; serveClicks takes releases off the queue and drops them.
bool isButtonDown(unsigned message) {
  return message == kWmLButtonDown || message == kWmRButtonDown || message == kWmMButtonDown;
}

// The GET (from 1) whose field holds the point, or 0.
int fieldAt(const ConsoleRecord& record, intptr_t point) {
  // Drops the margin and divides by the cell size. The column also adds the first column shown:
  // with cells 8 pixels wide and firstCol 5, a point 20 pixels past the margin is in column 5 + 2
  // = 7.
  const int col = record.firstCol + (pointX(point) - kCellMargin) / record.cellWidth;
  const int row = (pointY(point) - kCellMargin) / record.cellHeight;
  const std::vector<FieldSpot>& fields = readState().fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (row == fields[i].row && col >= fields[i].col && col < fields[i].col + fields[i].width)
      return static_cast<int>(i) + 1;
  return 0;
}

// Answers the clicks and control commands at the front of the queue;
// returns the GET a click fell on, or 0. Anything else is left for the
// event loop.
int serveClicks() {
  ConsoleRecord& record = currentConsole();
  const WindowId window = windowOfConsole(record);
  Message m;
  // Looks without removing, so a message that is not handled here keeps its place in the queue for
  // the event loop.
  while (peekMessage(m, 0, 0, false)) {
    const int id = static_cast<int>(m.wParam & 0xFFFF);
    if (m.message == kMsgCommand && m.lParam != 0 && isBoundControlId(id)) {
      peekMessage(m, 0, 0, true);
      // The high word holds a list row from 1, and controlCommand gets it from 0: 3 becomes 2, and
      // a button's 0 becomes -1.
      controlCommand(record, id, static_cast<int>((m.wParam >> 16) & 0xFFFF) - 1);
      continue;
    }
    if (!isButtonMessage(m.message)) return 0;
    peekMessage(m, 0, 0, true);
    // Releases and presses in other windows are used up without effect.
    if (!isButtonDown(m.message) || m.window != window) continue;
    // A control is tried before the fields, so it wins where both cover the point.
    if (clickBoundControl(record, pointX(m.lParam), pointY(m.lParam))) continue;
    if (const int hit = fieldAt(record, m.lParam)) return hit;
  }
  return 0;
}

int fieldClick(int hit) {
  EventRecord& ev = eventRecord();
  ev.readHit = hit;
  ev.mouseState = 1;
  // The hit and mouse state are recorded either way; the event kind changes only when the mask
  // asks for it.
  if (eventMask() & kMaskGetClick) ev.eventKind = kEventGetClick;
  return kKeyFieldClick;
}

}  // namespace

int waitFieldKey() {
  if (readState().fields.empty()) return waitKey();
  if (batchMode() || !displayTakesInput()) {
    // The script's clicks before its next key come first.
    peekKey();
    if (const int hit = serveClicks()) return fieldClick(hit);
    return waitKey();
  }
  consoleAtKeyWait();
  for (;;) {
    peekKey();
    if (const int hit = serveClicks()) return fieldClick(hit);
    // A 0 means no key yet, so the loop waits for messages and then serves clicks again before the
    // next look.
    if (const int key = pollKey()) return key;
    waitMessageServing();
  }
}

}  // namespace quorix
