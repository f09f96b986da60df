#include "ui/keyboard.h"

#include <cstdio>

#include "core/unwind.h"
#include "platform/messages.h"
#include "platform/window_system.h"
#include "ui/console_key_wait.h"
#include "ui/console_state.h"
#include "ui/event_loop.h"
#include "ui/frontend.h"
#include "ui/gui_frontend.h"
#include "ui/keyboard_queue.h"
#include "ui/outside_messages.h"
#include "ui/window_key_peek.h"

namespace quorix {

namespace {

HotKeyHook gHotKeyHook = nullptr;

// With windows, --keys are typed whenever the windows have no key of their
// own; on a display nobody looks at, running out of them ends the run as
// in batch mode.
int windowKey(bool wait) {
  if (frontendOptions().keysGiven) {
    if (int key = guiPollKey()) return key;
    if (int key = nextBatchKey(false)) return key;
    if (wait && !platform::displayTakesInput()) endRunWithoutInput();
  }
  return wait ? guiWaitKey() : guiPollKey();
}

int readKey(bool wait) {
  if (wait) consoleAtKeyWait();
  if (int key = takeStuffedKey()) return key;
  if (!batchMode()) return windowKey(wait);
  if (wait) serveWhileWaiting();
  if (int key = nextBatchKey(wait)) return key;
  // With no key to give, the reader gets to what the windows would have
  // answered meanwhile.
  answerSystemClose();
  if (wait) endRunWithoutInput();
  return 0;
}

}  // namespace

[[noreturn]] void endRunWithoutInput() {
  consoleFinishOutput();
  std::fprintf(stderr, "quorix: no key left for a key wait; ending the run\n");
  throw ProcessExit{2};
}

int offerToHotKeys(int key) { return key && gHotKeyHook && gHotKeyHook(key) ? 0 : key; }

void setHotKeyHook(HotKeyHook hook) { gHotKeyHook = hook; }
bool hotKeyHookInstalled() { return gHotKeyHook != nullptr; }

int waitKey() {
  for (;;) {
    if (const int key = offerToHotKeys(readKey(true))) return key;
  }
}

int pollKey() { return offerToHotKeys(readKey(false)); }

void discardTypeahead() {
  clearStuffedKeys();
  if (batchMode()) return;
  // A key-down that types a character turns into its character message
  // (and the reader gives 0 for it): go on while any keyboard message is left.
  platform::Message message;
  while (platform::peekMessage(message, platform::kWmKeyFirst, platform::kWmKeyLast, false))
    guiPollKey();
}

int peekKey() {
  if (int key = peekStuffedKey()) return key;
  if (batchMode()) return peekBatchKey();
  if (int key = guiPeekKey()) return key;
  return frontendOptions().keysGiven ? peekBatchKey() : 0;
}

}  // namespace quorix
