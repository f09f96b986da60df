// What the console does each time the program waits for a key: the screen
// dump of --screen-dump, and the caret at the cursor.
#pragma once

namespace quorix {

void consoleAtKeyWait();

}  // namespace quorix
