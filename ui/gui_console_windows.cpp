/*
 * Gives each named console record a platform window and a view that draws it. The map here owns
 * the views and is keyed by the record's address, while the record holds a plain pointer, so a
 * record must not move between creation and destruction. Later calls find the window again through
 * windowOfConsole.
 */
#include "ui/gui_console_windows.h"

#include <map>
#include <memory>

#include "platform/window_scroll_bars.h"
#include "platform/window_system.h"
#include "ui/code_page.h"
#include "ui/console_record.h"
#include "ui/console_scroll_bars.h"
#include "ui/console_windows.h"
#include "ui/window_console_view.h"
#include "ui/window_geometry.h"

namespace quorix {
namespace {

std::map<const ConsoleRecord*, std::unique_ptr<WindowConsoleView>>& views() {
  static std::map<const ConsoleRecord*, std::unique_ptr<WindowConsoleView>> all;
  return all;
}

}  // namespace

void guiFrameSizes(FrameSizes& sizes) {
  sizes.captionHeight = platform::frameMetrics().captionHeight;
}

bool guiCreateConsoleWindow(ConsoleRecord& record, const std::string& title,
                            const WindowGeometry& g, const WindowFrameStyle& frame) {
  platform::WindowStyle style{frame.caption, frame.systemMenu, false, frame.horizontalScroll,
                              frame.verticalScroll};
  // Registered before creation: the size message that creation sends finds
  // the record.
  // The geometry's size is the client area's with the caption; the frame's
  // border comes around it.
  const int border = platform::frameMetrics().border;
  // The border is added on both sides: with a border of 4, a geometry of 640 by 400 asks for a
  // window of 648 by 408.
  platform::WindowId window = platform::createWindow(
      codePageToUtf8(title), style,
      platform::WindowRect{g.x, g.y, g.width + 2 * border, g.height + 2 * border},
      consoleWindowProc);
  // Nothing has been attached to the record yet, so a failure needs no undoing.
  if (!window) return false;
  auto view = std::make_unique<WindowConsoleView>(window);
  record.view = view.get();
  // Moving the unique_ptr leaves the view at the same address, so record.view stays valid.
  views()[&record] = std::move(view);
  registerConsoleWindow(window, &record);
  for (int bar = 0; bar < 2; ++bar)
    platform::setWindowScrollRange(window, bar, 0, kConsoleScrollMax);
  // Uses the client size the window really got, which may differ from the one asked for.
  int width = 0, height = 0;
  platform::clientSize(window, width, height);
  setClientSize(record, width, height);
  repaintConsole(record);
  return true;
}

void guiDestroyConsoleWindow(ConsoleRecord& record) {
  platform::WindowId window = windowOfConsole(record);
  // The window must be looked up before this line clears its registration. Clearing comes before
  // destroyWindow so that messages sent during destruction no longer lead to the record, and
  // record.view is emptied before the map frees the view.
  registerConsoleWindow(window, nullptr);
  platform::destroyWindow(window);
  record.view = nullptr;
  views().erase(&record);
}

void guiFocusConsoleWindow(ConsoleRecord& record) {
  platform::focusWindow(windowOfConsole(record));
}

std::string guiWindowTitle(const ConsoleRecord& record) {
  return platform::windowTitle(windowOfConsole(record));
}

void guiSetWindowTitle(const ConsoleRecord& record, const std::string& title) {
  platform::setWindowTitle(windowOfConsole(record), codePageToUtf8(title));
}

void guiMoveConsoleWindow(ConsoleRecord& record, int y1, int x1, int y2, int x2) {
  platform::WindowId window = windowOfConsole(record);
  platform::WindowRect rect = platform::windowRect(window);
  // Otherwise the arguments are two corners, row first: (10, 20, 110, 220) places the window at x
  // 20, y 10 with width 200 and height 100.
  if (y2 < 0 || x2 < 0) {
    rect.x += x1;
    rect.y += y1;
  } else {
    rect = platform::WindowRect{x1, y1, x2 - x1, y2 - y1};
  }
  platform::placeWindow(window, rect);
}

}  // namespace quorix
