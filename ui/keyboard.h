// Reading keys. Runtime key codes: printable characters as themselves,
// Enter 13, Esc 27, F1..F10 550..559, and the codes of the key tables.
#pragma once

namespace quorix {

// Waits for a key. In batch mode a wait with no key left ends the run.
int waitKey();
// Returns a key if one is waiting, else 0.
int pollKey();

}  // namespace quorix
