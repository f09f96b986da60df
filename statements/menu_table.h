// The program's named menus: plain menus with their item texts, and bars
// that menus are attached to. A bar is built into the main window's menu
// bar when it is activated (menu_bar_builder.h).
#pragma once
#include <string>
#include <vector>

namespace quorix {

constexpr int kMenuMax = 20;          // menus defined at one time
constexpr int kAttachedMax = 20;      // menus attached to one bar
constexpr int kMenuNameMax = 24;      // characters kept of a name
constexpr char kMenuPlain = 'V';      // as defined
constexpr char kMenuBar = 'P';        // a bar with attached menus
constexpr char kMenuActivated = 'H';  // activated without being either

struct MenuDef {
  int id = 0;  // unique for the run: what bars and the active menu hold
  std::string name;
  char type = kMenuPlain;
  int value1 = 0;  // the two numbers of the definition, kept unused
  int value2 = 0;
  bool hasItems = false;
  std::string items;          // ";"-separated
  std::vector<int> attached;  // ids, in order of attachment
};

struct MenuTable {
  std::vector<MenuDef> menus;  // in order of definition
  int nextId = 1;
  int activeId = 0;       // 0: no active menu
  bool barBuilt = false;  // a bar was built at least once
};

// The first menu of that name (names compare without regard to case).
MenuDef* findMenu(MenuTable& table, const std::string& name);
MenuDef* findMenuById(MenuTable& table, int id);

// A new plain menu; a name already defined gets a second entry. Error 90
// beyond 20 menus.
MenuDef& defineMenu(MenuTable& table, const std::string& name, const std::string* items, int value1,
                    int value2);

// Attaches each named menu in turn to the bar, which is first defined as an
// empty plain menu when it does not exist. An unknown menu is error 91, a
// 21st attached menu error 90. A bar is never attached to itself: that
// would make it its own pull-down menu and its release endless.
void attachMenus(MenuTable& table, const std::string& barName,
                 const std::vector<std::string>& menuNames);

// Releases the first menu of that name (nothing when there is none); a bar
// releases its attached menus first. Every bar drops a released menu, so
// none keeps one that is gone; a menu reached twice (bars attached to
// each other) is released once. Returns whether the active menu went.
bool releaseMenu(MenuTable& table, const std::string& name);
// Every menu; the active menu goes too.
void releaseAllMenus(MenuTable& table);

}  // namespace quorix
