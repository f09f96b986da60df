// The event routine table: function keys, ON ERROR and ON ESCAPE.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kEventEntries = 12;
constexpr int kEventOnError = 10;
constexpr int kEventOnEscape = 11;

struct EventRoutines {
  uint16_t entries[kEventEntries] = {};  // entry points; 0 = none
  uint16_t spare = 0;                    // variant 12, kept but not consulted
};

extern EventRoutines gEvents;

// The key hook: runs the routine assigned to `key`; true when it consumed it.
bool runKeyRoutine(int key);

}  // namespace quorix
