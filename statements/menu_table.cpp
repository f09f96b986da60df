/*
 * Keeps all menus in one vector and links them by id. Pointers and references into that vector
 * last only until a menu is added or erased, so code that does either holds on to ids and looks
 * entries up again. Names are cut to the same length when they are defined and when they are
 * looked up, so an overlong name still finds its menu.
 */
#include "statements/menu_table.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/error_numbers.h"
#include "core/errors.h"

namespace quorix {
namespace {

// The sizes are compared first, because std::equal reads as many characters from b as a has.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::string keptName(const std::string& name) { return name.substr(0, kMenuNameMax); }

// Removes menu `id` and, first, what it has attached that is not yet
// visited; then no bar keeps it.
void releaseById(MenuTable& table, int id, std::set<int>& visited, bool& activeWent) {
  if (!visited.insert(id).second) return;
  MenuDef* menu = findMenuById(table, id);
  if (!menu) return;
  // A copy, because the nested releases erase menus and edit the attached lists while this loop
  // runs.
  const std::vector<int> attached = menu->attached;
  for (int child : attached) releaseById(table, child, visited, activeWent);
  auto& menus = table.menus;
  menus.erase(
      std::remove_if(menus.begin(), menus.end(), [id](const MenuDef& m) { return m.id == id; }),
      menus.end());
  for (MenuDef& bar : menus)
    bar.attached.erase(std::remove(bar.attached.begin(), bar.attached.end(), id),
                       bar.attached.end());
  // The flag is only ever set here, so the loss of the active menu deep in the recursion reaches
  // releaseMenu.
  if (table.activeId == id) {
    table.activeId = 0;
    activeWent = true;
  }
}

}  // namespace

MenuDef* findMenu(MenuTable& table, const std::string& name) {
  const std::string kept = keptName(name);
  for (MenuDef& m : table.menus)
    if (sameName(m.name, kept)) return &m;
  return nullptr;
}

MenuDef* findMenuById(MenuTable& table, int id) {
  for (MenuDef& m : table.menus)
    if (m.id == id) return &m;
  return nullptr;
}

MenuDef& defineMenu(MenuTable& table, const std::string& name, const std::string* items, int value1,
                    int value2) {
  if (static_cast<int>(table.menus.size()) >= kMenuMax) raiseError(kErrTooManyMenus);
  MenuDef menu;
  // Ids are not reused, even after releaseAllMenus, so an old id cannot come to mean a new menu.
  menu.id = table.nextId++;
  menu.name = keptName(name);
  menu.value1 = value1;
  menu.value2 = value2;
  if (items) {
    menu.hasItems = true;
    menu.items = *items;
  }
  table.menus.push_back(std::move(menu));
  return table.menus.back();
}

void attachMenus(MenuTable& table, const std::string& barName,
                 const std::vector<std::string>& menuNames) {
  // Names are handled one by one: an error at the third leaves the first two attached, and an
  // empty list defines no bar.
  for (const std::string& name : menuNames) {
    MenuDef* bar = findMenu(table, barName);
    if (!bar) bar = &defineMenu(table, barName, nullptr, 0, 0);
    const int barId = bar->id;
    MenuDef* menu = findMenu(table, name);
    if (!menu) raiseError(kErrMenuNotDefined);
    const int menuId = menu->id;
    bar = findMenuById(table, barId);
    // Set before the test for self-attachment, so a menu named as its own attachment still becomes
    // a bar.
    bar->type = kMenuBar;
    if (menuId == barId) continue;
    if (static_cast<int>(bar->attached.size()) >= kAttachedMax) raiseError(kErrTooManyMenus);
    bar->attached.push_back(menuId);
  }
}

bool releaseMenu(MenuTable& table, const std::string& name) {
  MenuDef* menu = findMenu(table, name);
  if (!menu) return false;
  std::set<int> visited;
  bool activeWent = false;
  releaseById(table, menu->id, visited, activeWent);
  return activeWent;
}

void releaseAllMenus(MenuTable& table) {
  table.menus.clear();
  table.activeId = 0;
  table.barBuilt = false;
}

}  // namespace quorix
