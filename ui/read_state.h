// The state of field entry that outlasts one field: the key that ended the
// last field, whether it changed its value, the insert mode, and where the
// fields of the READ in progress are (for clicks on them).
#pragma once
#include <vector>

namespace quorix {

// The cells of one GET field: `width` cells of `row` from `col`.
struct FieldSpot {
  int row = 0;
  int col = 0;
  int width = 0;
};

struct ReadState {
  int exitKey = 0;                // runtime key code that ended the last field
  bool updated = false;           // the last field entry changed its value
  bool insertMode = false;        // typing inserts rather than overwrites
  std::vector<FieldSpot> fields;  // the GETs of the READ in progress, in order
};

ReadState& readState();

}  // namespace quorix
