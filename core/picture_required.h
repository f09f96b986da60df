// A Picture value that must be sound before it is drawn or measured.
#pragma once
#include <cstdint>

namespace quorix {

// Raises error 138 unless the block's header agrees with its own length.
void requireSoundPicture(const uint8_t* block);

}  // namespace quorix
