// The thread's message queue: posted messages in order, and messages sent
// from outside the current call chain, which every peek serves first.
#pragma once
#include <cstddef>
#include <deque>

#include "platform/messages.h"

namespace quorix::platform {

class MessageQueue {
 public:
  static constexpr size_t kCapacity = 512;

  // A full queue makes room by dropping its oldest message other than a
  // key, so that messages nobody reads (moves, sizes while the program only
  // waits for keys) never lock out typing. Refused only when every queued
  // message is a key.
  bool post(const Message& message);
  // Puts a message at the front (the character that a key-down types).
  void pushFront(const Message& message);
  // The first message with first <= number <= last (0, 0 = any); removed
  // when `remove`.
  bool peek(Message& out, unsigned first, unsigned last, bool remove);
  // Removes every message of `window` (when it is destroyed).
  void discardWindow(WindowId window);
  bool empty() const { return posted_.empty(); }
  size_t size() const { return posted_.size(); }

  // Sent messages waiting to be served by the next peek or get.
  void queueSent(const Message& message) { sent_.push_back(message); }
  bool takeSent(Message& out);

 private:
  std::deque<Message> posted_;
  std::deque<Message> sent_;
};

}  // namespace quorix::platform
