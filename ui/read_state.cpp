/*
 * Holds the single ReadState, created with its defaults on first use.
 */
#include "ui/read_state.h"

namespace quorix {

ReadState& readState() {
  static ReadState state;
  return state;
}

}  // namespace quorix
