/*
 * Holds the global hook table, forwards the free trap function through it and lists hooks still
 * null.
 */
#include "vm/machine_hooks.h"

#include <string>

#include "vm/statement_hooks.h"

namespace quorix {

MachineHooks gMachineHooks;

void noOpTrap() { gMachineHooks.noOpTrap(); }

const char* MachineHooks::missing() const {
  // Static so that the returned pointer outlives the call; the next call rewrites the text.
  static std::string names;
  names.clear();
  if (!writeConsole) names += " writeConsole";
  if (!waitForKey) names += " waitForKey";
  if (!noOpTrap) names += " noOpTrap";
  return names.c_str();
}

}  // namespace quorix
