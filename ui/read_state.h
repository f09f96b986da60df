// The state of field entry that outlasts one field: the key that ended the
// last field, whether it changed its value, and the insert mode.
#pragma once

namespace quorix {

struct ReadState {
  int exitKey = 0;          // runtime key code that ended the last field
  bool updated = false;     // the last field entry changed its value
  bool insertMode = false;  // typing inserts rather than overwrites
};

ReadState& readState();

}  // namespace quorix
