// What the machine asks of the layers above it (the console, the key
// reader). The host installs every hook once at start-up and checks that
// none is missing, so the machine never runs on a silent default.
#pragma once

namespace quorix {

struct MachineHooks {
  // Writes text at the console's output position (loader and operand
  // messages).
  void (*writeConsole)(const char* text) = nullptr;
  // Waits for a key after a message the user must see (a batch run takes
  // one only if it is there).
  void (*waitForKey)() = nullptr;
  // The no-op trap of item 40, items 500/501 and opcode 192: tells the
  // user the line and waits for a key.
  void (*noOpTrap)() = nullptr;

  // The names of the hooks not installed, separated by blanks; empty when
  // all are.
  const char* missing() const;
};

extern MachineHooks gMachineHooks;

}  // namespace quorix
