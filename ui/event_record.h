// What the last user event was: the state the language's event functions
// (EVENT, LASTKEY, MROW, MCOL, MOUSE, VMENU, HMENU, BUTTON) read.
#pragma once
#include <string>

namespace quorix {

// Event kinds of the event loop.
constexpr int kEventNone = -1;
constexpr int kEventKey = 1;
constexpr int kEventMenu = 2;
constexpr int kEventActivate = 3;
constexpr int kEventGetClick = 4;
constexpr int kEventClose = 5;
constexpr int kEventButton = 6;
constexpr int kEventScroll = 7;
constexpr int kEventClick = 10;
constexpr int kEventMove = 12;
constexpr int kEventSize = 13;

// The longest push-button text kept.
constexpr size_t kButtonTextMax = 61;

struct EventRecord {
  int eventKind = kEventNone;
  int lastKey = 0;
  int keyCount = 0;   // key events the loop delivered
  int eventMenu = 0;  // menu number, or scroll bar (2 vertical, 1 horizontal)
  int eventItem = 0;  // menu item, or scroll action 1-5
  int mouseRow = 0;   // also the scroll position of a scroll event
  int mouseCol = 0;
  // 0 no button down; 1 went down in the current output window; 2 elsewhere.
  int mouseState = 0;
  std::string buttonText;
  int readHit = 0;     // GET field a click fell on (1-based)
  int keystrokes = 0;  // the KEYSTROKES() setting
};

EventRecord& eventRecord();

}  // namespace quorix
