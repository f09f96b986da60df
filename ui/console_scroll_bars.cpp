/*
 * Passes scroll bar changes on to the window of a console record, looked up with windowOfConsole,
 * and keeps the record's own copy of position and presence in step.
 */
#include "ui/console_scroll_bars.h"

#include "platform/window_scroll_bars.h"
#include "platform/window_system.h"
#include "ui/console_record.h"
#include "ui/console_windows.h"

namespace quorix {

void setConsoleScrollRange(ConsoleRecord& record, int bar, int low, int high) {
  platform::setWindowScrollRange(windowOfConsole(record), bar, low, high);
}

void setConsoleScrollPosition(ConsoleRecord& record, int bar, int position) {
  record.scrollPosition[bar] = position;
  platform::setWindowScrollPosition(windowOfConsole(record), bar, position);
}

void removeConsoleScrollBar(ConsoleRecord& record, int bar) {
  // The record is updated first, so the bar counts as gone even when the window shows none and the
  // function returns early.
  record.hasScrollBar[bar] = false;
  const platform::WindowId window = windowOfConsole(record);
  if (!platform::windowHasScrollBar(window, bar)) return;
  platform::showWindowScrollBar(window, bar, false);
  platform::WindowRect outer = platform::windowRect(window);
  (bar == 0 ? outer.height : outer.width) -= platform::scrollBarThickness();
  platform::placeWindow(window, outer);
}

}  // namespace quorix
