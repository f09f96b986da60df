// What the console does each time the program waits for a key: the screen
// dump of --screen-dump, the caret at the cursor, and in window mode the
// next QUORIX_SCREENSHOT picture.
#pragma once

namespace quorix {

void consoleAtKeyWait();

}  // namespace quorix
