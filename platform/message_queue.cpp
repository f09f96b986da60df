/*
 * Keeps posted and sent messages in two separate deques. Posted ones can be picked out of the
 * middle by number range, while sent ones leave strictly in the order they came.
 */
#include "platform/message_queue.h"

#include <algorithm>

namespace quorix::platform {

bool MessageQueue::post(const Message& message) {
  if (posted_.size() >= kCapacity) {
    auto oldest = std::find_if(posted_.begin(), posted_.end(), [](const Message& m) {
      return m.message < kWmKeyFirst || m.message > kWmKeyLast;
    });
    if (oldest == posted_.end()) return false;
    posted_.erase(oldest);
  }
  posted_.push_back(message);
  return true;
}

// Takes no account of kCapacity, so the queue can stand above it; a later post then drops one
// message and adds one.
void MessageQueue::pushFront(const Message& message) { posted_.push_front(message); }

bool MessageQueue::peek(Message& out, unsigned first, unsigned last, bool remove) {
  // Because 0, 0 means any message, kWmNull cannot be asked for alone.
  bool any = first == 0 && last == 0;
  for (auto it = posted_.begin(); it != posted_.end(); ++it) {
    if (!any && (it->message < first || it->message > last)) continue;
    out = *it;
    if (remove) posted_.erase(it);
    return true;
  }
  return false;
}

void MessageQueue::discardWindow(WindowId window) {
  posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                               [window](const Message& m) { return m.window == window; }),
                posted_.end());
}

bool MessageQueue::takeSent(Message& out) {
  if (sent_.empty()) return false;
  out = sent_.front();
  sent_.pop_front();
  return true;
}

}  // namespace quorix::platform
