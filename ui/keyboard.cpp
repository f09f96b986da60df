#include "ui/keyboard.h"

#include <cstdio>

#include "host/unwind.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/gui_frontend.h"
#include "ui/keyboard_queue.h"

namespace quorix {

int waitKey() {
  if (int key = takeStuffedKey()) return key;
  if (!batchMode()) return guiWaitKey();
  if (int key = nextBatchKey(true)) return key;
  consoleFinishOutput();
  std::fprintf(stderr, "quorix: no key left for a key wait; ending the run\n");
  throw ProcessExit{2};
}

int pollKey() {
  if (int key = takeStuffedKey()) return key;
  if (!batchMode()) return guiPollKey();
  return nextBatchKey(false);
}

}  // namespace quorix
