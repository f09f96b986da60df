#include "ui/console_key_wait.h"

#include "ui/caret.h"
#include "ui/screen_dump.h"

namespace quorix {

void consoleAtKeyWait() {
  dumpScreenAtKeyWait();
  caretShow();
}

}  // namespace quorix
