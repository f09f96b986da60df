// A window's menu bar under its caption: pull-down menus of commands and
// commands on the bar itself. Choosing a command posts the command message
// (kMsgCommand, the identifier in wParam, lParam 0) to the window, as the
// program's event reader expects. The client area shrinks by the bar.
#pragma once
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/window_system.h"

namespace quorix::platform {

struct MenuItemSpec {
  std::string text;  // UTF-8; "&" before the mnemonic letter
  int command = 0;
  bool separator = false;
};

struct MenuBarEntrySpec {
  std::string text;           // UTF-8; "&" before the mnemonic letter
  bool rightAligned = false;  // placed at the right end of the bar
  int command = 0;            // the bar entry's own command when it has no items
  std::vector<MenuItemSpec> items;
};

// Replaces the window's menu bar (none when `entries` is empty).
void setWindowMenuBar(WindowId window, const std::vector<MenuBarEntrySpec>& entries);
void removeWindowMenuBar(WindowId window);
bool windowHasMenuBar(WindowId window);
// Greys or enables bar entry `entry` (from 0, in the order given), or with
// `item` 0 or more that item of its pull-down menu (separators count).
// Positions that do not exist are ignored.
void setWindowMenuEnabled(WindowId window, int entry, int item, bool enabled);
// Where bar entry `entry` is shown on the virtual screen; false without one.
bool menuBarEntryRect(WindowId window, int entry, WindowRect& rect);

}  // namespace quorix::platform
