// The menu bar of the main console window, as the menu statements build
// it: bar entries that open a pull-down menu of commands, or are commands
// themselves. Kept at this level so that batch runs have the same bar
// (screen dumps show it, scripted choices consult it); with a display the
// window shows it under its caption, and its client area, and so the
// console's visible rows, shrink by the bar.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct MenuBarItem {
  std::string text;  // code page text, "&" before the mnemonic
  int command = 0;
  bool separator = false;
  bool enabled = true;
};

struct MenuBarEntry {
  std::string text;  // code page text, "&" before the mnemonic
  bool rightAligned = false;
  int command = 0;  // the entry's own command when it has no items
  std::vector<MenuBarItem> items;
  bool enabled = true;
};

// Replaces the main window's menu bar; an empty list removes it.
void showMenuBar(std::vector<MenuBarEntry> entries);
void removeMenuBar();
bool menuBarShown();
const std::vector<MenuBarEntry>& menuBarEntries();

// Greys (false) or enables bar entry `entry` (from 0), or with `item` 0
// or more that position of its pull-down menu (separators count). Nothing
// happens without a bar or at a position it does not have.
void setMenuBarEnabled(int entry, int item, bool enabled);

// Whether the shown bar holds `command` greyed (the command, or the entry
// whose menu holds it): such a choice cannot be made.
bool menuCommandGreyed(int command);

// One line for screen dumps: the entries in order, "; " between them.
std::string describeMenuBar();

}  // namespace quorix
