// The scroll bars of a window: bar 0 runs across under the client area,
// bar 1 down its right side, each taking its thickness from the client
// area. The program owns the thumb: what the user does with a bar is
// posted to the window as a scroll message (kWmHScroll or kWmVScroll, the
// action's code in the low word of wParam, a position in the high word),
// and the thumb moves only when the program places it.
#pragma once

#include "platform/messages.h"

namespace quorix::platform {

struct PlatformWindow;

// Scroll actions as the messages give them; the position is the thumb's
// new place for kScrollThumbPosition, the thumb's place for the others.
constexpr int kScrollLineBack = 0;
constexpr int kScrollLineOn = 1;
constexpr int kScrollPageBack = 2;
constexpr int kScrollPageOn = 3;
constexpr int kScrollThumbPosition = 4;

// The bars are this many pixels wide, whether or not any window is shown.
constexpr int scrollBarThickness() { return 16; }
// Makes the bars a new window's style asks for.
void attachScrollBars(PlatformWindow& window);

// Shows or takes away a bar; the client area shrinks or grows by it (the
// outer rectangle stays).
void showWindowScrollBar(WindowId window, int bar, bool shown);
bool windowHasScrollBar(WindowId window, int bar);
void setWindowScrollRange(WindowId window, int bar, int low, int high);
// Kept within the range.
void setWindowScrollPosition(WindowId window, int bar, int position);
int windowScrollPosition(WindowId window, int bar);

}  // namespace quorix::platform
