#include "ui/keyboard.h"

#include <cstdio>

#include "core/unwind.h"
#include "platform/window_system.h"
#include "ui/console_key_wait.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/gui_frontend.h"
#include "ui/keyboard_queue.h"

namespace quorix {

namespace {

HotKeyHook gHotKeyHook = nullptr;

bool consumedByHook(int key) { return key && gHotKeyHook && gHotKeyHook(key); }

[[noreturn]] void noKeyLeft() {
  consoleFinishOutput();
  std::fprintf(stderr, "quorix: no key left for a key wait; ending the run\n");
  throw ProcessExit{2};
}

// With windows, --keys are typed whenever the windows have no key of their
// own; on a display nobody looks at, running out of them ends the run as
// in batch mode.
int windowKey(bool wait) {
  if (frontendOptions().keysGiven) {
    if (int key = guiPollKey()) return key;
    if (int key = nextBatchKey(false)) return key;
    if (wait && !platform::displayTakesInput()) noKeyLeft();
    if (wait) platform::saveRequestedScreenshot();
  }
  return wait ? guiWaitKey() : guiPollKey();
}

int readKey(bool wait) {
  if (wait) consoleAtKeyWait();
  if (int key = takeStuffedKey()) return key;
  if (!batchMode()) return windowKey(wait);
  if (int key = nextBatchKey(wait)) return key;
  if (wait) noKeyLeft();
  return 0;
}

}  // namespace

void setHotKeyHook(HotKeyHook hook) { gHotKeyHook = hook; }
bool hotKeyHookInstalled() { return gHotKeyHook != nullptr; }

int waitKey() {
  for (;;) {
    const int key = readKey(true);
    if (!consumedByHook(key)) return key;
  }
}

int pollKey() {
  const int key = readKey(false);
  return consumedByHook(key) ? 0 : key;
}

void discardTypeahead() {
  clearStuffedKeys();
  if (!batchMode())
    while (guiPollKey()) {
    }
}

}  // namespace quorix
