#include "statements/menu_statements.h"

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "statements/database_statements.h"
#include "statements/menu_bar_builder.h"
#include "statements/statement_context.h"
#include "ui/menu_bar.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

MenuTable& menus(Runtime& rt) { return statementContext(rt).menus; }

std::string popName(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

// Opcode 133: a plain menu named in text register 2 with the items of
// text register 1 (none when empty) and the two kept numbers.
int opDefineMenu(Runtime& rt) {
  const std::string items = rt.regs.text1;
  defineMenu(menus(rt), rt.regs.text2, items.empty() ? nullptr : &items, rt.regs.option1,
             rt.regs.option2);
  return 0;
}

// Opcode 144: the menus named by the expression list go onto the bar of
// text register 2. The names are worked out first: a name's expression
// may run a routine that refills the registers.
int opAttachMenus(Runtime& rt) {
  const std::string bar = rt.regs.text2;
  std::vector<CompiledBlock> blocks;
  for (int i = 0; i < kListMax && rt.regs.expressions[i].block; ++i)
    blocks.push_back(copyBlock(rt.regs.expressions[i].block));
  std::vector<std::string> names;
  for (const CompiledBlock& block : blocks) {
    EvaluateBlock(rt, block.data());
    names.push_back(popName(rt));
  }
  attachMenus(menus(rt), bar, names);
  return 0;
}

// Opcode 154: a bar is built into the main window; any other menu only
// becomes the active one. A name starting with a blank takes the bar away.
int opActivateMenu(Runtime& rt) {
  MenuTable& table = menus(rt);
  if (rt.regs.text2[0] == ' ') {
    removeMenuBar();
    table.activeId = 0;
    return 0;
  }
  MenuDef* menu = findMenu(table, rt.regs.text2);
  if (!menu) raiseError(kErrMenuNotDefined);
  if (menu->type == kMenuBar) {
    removeMenuBar();
    table.barBuilt = true;
    showMenuBar(buildMenuBar(table, *menu));
  } else if (menu->type != kMenuPlain) {
    menu->type = kMenuActivated;
  }
  table.activeId = menu->id;
  return 0;
}

// Opcode 169.
int opDeactivateMenu(Runtime& rt) {
  removeMenuBar();
  menus(rt).activeId = 0;
  return 0;
}

}  // namespace

int setMenuEnabledVariant(Runtime& rt) {
  int item = -1;
  if (rt.regs.option2 >= kMenuItemGiven) item = static_cast<int>(popInteger32(rt)) - 1;
  const int menu = static_cast<int>(popInteger32(rt)) - 1;
  // Position 0 of the item counts from 1: it names no item.
  if (rt.regs.option2 >= kMenuItemGiven && item < 0) return 0;
  setMenuBarEnabled(menu, item, rt.regs.option3 != 0);
  return 0;
}

int releaseMenuVariant(Runtime& rt) {
  if (releaseMenu(menus(rt), popName(rt))) removeMenuBar();
  return 0;
}

void endMenus(Runtime& rt) {
  removeMenuBar();
  releaseAllMenus(menus(rt));
}

void registerMenuStatements() {
  setStatementHandler(kStmtDefineMenuItem, opDefineMenu);
  setStatementHandler(kStmtMenuValues, opAttachMenus);
  setStatementHandler(kStmtMenuBar, opActivateMenu);
  setStatementHandler(kStmtMenu, opDeactivateMenu);
}

}  // namespace quorix
