// The menu statements: DEFINE MENU, DEFINE MENU BAR ... ATTACH, ACTIVATE
// and DEACTIVATE MENU, and the ON variants that enable menu entries and
// release a menu.
#pragma once

namespace quorix {

struct Runtime;

void registerMenuStatements();
// ON variant 26: greys or enables a bar entry (the menu number alone) or
// an item of its pull-down menu (the item number on top); option word 3
// nonzero enables.
int setMenuEnabledVariant(Runtime& rt);
// ON variant 29: releases the menu named by the popped text.
int releaseMenuVariant(Runtime& rt);
// At the end of a run: every menu goes, and the menu bar with them.
void endMenus(Runtime& rt);

}  // namespace quorix
