#pragma once

namespace quorix {

// Installs the dispatcher's own statement handlers.
void registerInterpreterStatements();

// The no-op trap: names the line, beeps and waits for a key.
void showNoOpTrap();

}  // namespace quorix
