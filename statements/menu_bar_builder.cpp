/*
 * Builds a bar's entries by walking its attached ids in order, turning each menu's name into a bar
 * text and its item string into pull-down entries. The set of used mnemonics runs through the
 * whole walk, so earlier menus limit what later ones can take. Commands follow from the place in
 * the bar, so an id that finds no menu still uses up its hundred.
 */
#include "statements/menu_bar_builder.h"

#include <algorithm>
#include <set>
#include <string>

namespace quorix {
namespace {

constexpr int kCommandsPerMenu = 100;
constexpr int kFirstCommand = 201;

MenuBarEntry entryText(const std::string& name, std::set<char>& used) {
  MenuBarEntry entry;
  size_t from = 0;
  if (name.size() >= 2 && name[0] == '\\' && name[1] == 'a') {
    entry.rightAligned = true;
    from = 2;
  }
  // After "File" has taken F, "Format" becomes "F&ormat"; a name whose characters are all taken
  // gets no mnemonic.
  size_t i = from;
  while (i < name.size() && used.count(name[i])) ++i;
  entry.text = name.substr(from, i - from);
  if (i < name.size()) {
    used.insert(name[i]);
    entry.text += '&';
  }
  entry.text += name.substr(std::min(i, name.size()));
  return entry;
}

void addItems(MenuBarEntry& entry, const MenuDef& menu, int& counter) {
  if (!menu.hasItems) return;
  size_t start = 0;
  for (;;) {
    const size_t end = menu.items.find(';', start);
    const std::string piece = menu.items.substr(start, end - start);
    if (!piece.empty()) {
      MenuBarItem item;
      item.text = piece;
      item.command = counter;
      entry.items.push_back(item);
    } else if (!entry.items.empty()) {
      // "A;;B" gives command 201, a separator, then command 203; empty pieces before the first
      // item add no separator.
      MenuBarItem separator;
      separator.separator = true;
      entry.items.push_back(separator);
    }
    if (end == std::string::npos) break;
    ++counter;
    start = end + 1;
  }
}

}  // namespace

std::vector<MenuBarEntry> buildMenuBar(MenuTable& table, const MenuDef& bar) {
  std::vector<MenuBarEntry> entries;
  std::set<char> used;
  for (size_t place = 0; place < bar.attached.size(); ++place) {
    const MenuDef* menu = findMenuById(table, bar.attached[place]);
    if (!menu) continue;
    int counter = kCommandsPerMenu * static_cast<int>(place) + kFirstCommand;
    MenuBarEntry entry = entryText(menu->name, used);
    addItems(entry, *menu, counter);
    if (entry.items.empty()) entry.command = counter - 1;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace quorix
