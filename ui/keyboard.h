// Reading keys. Runtime key codes: printable characters as themselves,
// Enter 13, Esc 27, F1..F10 550..559, and the codes of the key tables.
#pragma once

namespace quorix {

// Waits for a key. In batch mode a wait with no key left ends the run.
int waitKey();
// Takes the next key if one is waiting, else gives 0 (the key reader).
int pollKey();
// The next key without taking it (0 when none), as NEXTKEY() reports it.
int peekKey();

// Drops the keys typed ahead: those stuffed by KEYBOARD and, with windows,
// those the windows hold, without offering any to the hot-key hook. In
// batch mode the --keys script and stdin stand for keys typed later, at the
// waits that read them, and stay.
void discardTypeahead();

// The hot-key hook: every key read is offered to it first. When it runs a
// routine for the key (ON KEY, ON ESCAPE) it returns true and the key is
// not delivered: waitKey waits for the next one, pollKey gives 0.
using HotKeyHook = bool (*)(int key);
void setHotKeyHook(HotKeyHook hook);
bool hotKeyHookInstalled();
// Offers `key` to the hook: 0 when a routine ran for it (the routine puts
// the cursor back), else the key.
int offerToHotKeys(int key);

// Ends the run when a wait finds no input left and none can come (batch
// mode, or windows nobody looks at).
[[noreturn]] void endRunWithoutInput();

}  // namespace quorix
