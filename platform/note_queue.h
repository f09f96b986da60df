// The voice queue's notes in the order they play, with a fixed room; a
// note that does not fit is refused.
#pragma once
#include <cstddef>
#include <deque>

#include "platform/sound_timing.h"

namespace quorix::platform {

struct QueuedNote {
  int number = kRestNote;
  int length = 4;
  int dots = 0;
  VoiceAccent accent;
};

class NoteQueue {
 public:
  void setRoom(std::size_t room) { room_ = room; }
  bool push(const QueuedNote& note) {
    if (notes_.size() >= room_) return false;
    notes_.push_back(note);
    return true;
  }
  bool empty() const { return notes_.empty(); }
  std::size_t size() const { return notes_.size(); }
  const QueuedNote& front() const { return notes_.front(); }
  void pop() { notes_.pop_front(); }
  void clear() { notes_.clear(); }

 private:
  std::deque<QueuedNote> notes_;
  std::size_t room_ = 0;
};

}  // namespace quorix::platform
