// What a bar's attached menus become on the main window's menu bar: the
// bar texts with their mnemonics, the items with their command
// identifiers, and bar entries that are commands themselves.
#pragma once
#include <vector>

#include "statements/menu_table.h"
#include "ui/menu_bar.h"

namespace quorix {

// Item m (from 0, empty places counted) of the menu attached in place j
// (from 0) has the command 100 * j + 201 + m; a menu without items is the
// bar command 100 * j + 200. A name starting with backslash and "a" sits
// at the right end of the bar. Each bar text gets as its mnemonic the
// first of its characters that no earlier entry took (case counts).
std::vector<MenuBarEntry> buildMenuBar(MenuTable& table, const MenuDef& bar);

}  // namespace quorix
