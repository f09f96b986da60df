// The thread's message queue and the main window's identifier: the part of
// the window system that batch runs use too, so it needs no toolkit.
#include "platform/window_messages.h"

#include "platform/message_queue.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

struct MessageState {
  MessageQueue queue;
  WindowId main = 0;
};

// Lives to the very end of the process: exit handlers may still post.
MessageState& state() {
  static MessageState* instance = new MessageState;
  return *instance;
}

void serveSentMessages() {
  Message sent;
  while (state().queue.takeSent(sent))
    sendMessage(sent.window, sent.message, sent.wParam, sent.lParam);
}

}  // namespace

void setMainWindow(WindowId window) { state().main = window; }
WindowId mainWindow() { return state().main; }

bool postMessage(WindowId window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  return state().queue.post(Message{window, message, wParam, lParam});
}

intptr_t sendMessage(WindowId window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  WindowProc proc = windowProcedure(window);
  if (!proc) return 0;
  return proc(window, message, wParam, lParam);
}

bool peekMessage(Message& out, unsigned first, unsigned last, bool remove) {
  deliverHostEvents(false);
  serveSentMessages();
  return state().queue.peek(out, first, last, remove);
}

void waitMessage() {
  serveSentMessages();
  while (state().queue.empty()) {
    if (!hostEventsCanArrive()) return;  // nothing could ever arrive
    deliverHostEvents(true);
    serveSentMessages();
  }
}

intptr_t dispatchMessage(const Message& message) {
  if (message.window == 0) return 0;
  return sendMessage(message.window, message.message, message.wParam, message.lParam);
}

void translateMessage(const Message& keyDown) {
  if (keyDown.message != kWmKeyDown) return;
  int ch = keyCharOf(keyDown.lParam);
  if (ch < 0) return;
  state().queue.pushFront(Message{keyDown.window, kWmChar, static_cast<uintptr_t>(ch), 1});
}

}  // namespace quorix::platform
