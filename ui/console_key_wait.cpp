#include "ui/console_key_wait.h"

#include "platform/window_system.h"
#include "ui/caret.h"
#include "ui/frontend.h"
#include "ui/screen_dump.h"

namespace quorix {

void consoleAtKeyWait() {
  dumpScreenAtKeyWait();
  caretShow();
  // The screen at rest is what a test's screenshot wants to see.
  if (!batchMode()) platform::saveRequestedScreenshot();
}

}  // namespace quorix
