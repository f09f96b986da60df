// The memo editor's window on the virtual screen: a multi-line text control
// filling a top-level window with the File and Edit menus. Text is handed
// over as Unicode with "\n" line ends.
#pragma once
#include <string>

#include "platform/window_system.h"

namespace quorix::platform {

struct MemoWindowRequest {
  std::string title;  // UTF-8
  WindowRect outer;
  std::u32string text;
  int limit = 0;  // characters the control accepts
};

// Runs the window until Close, Quit, Ctrl+W or Esc, or until the control
// loses the focus to another window (not to the window's own menus or a
// box it shows). `modified` is false after Esc, which drops the changes.
// Meanwhile the runtime's messages are dispatched to their windows'
// procedures, except keys, clicks and the private event messages, which
// stay queued for the program; a quit message ends the editor and stays
// queued too. False when the window could not be made.
bool runMemoEditorWindow(const MemoWindowRequest& request, std::u32string& text, bool& modified);

}  // namespace quorix::platform
