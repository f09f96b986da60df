#include "core/picture_required.h"

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/picture_block.h"

namespace quorix {

void requireSoundPicture(const uint8_t* block) {
  // Every holder keeps at least the block's size word of bytes.
  if (!block) raiseError(kErrInvalidPicture);
  const size_t length = static_cast<size_t>(block[0] | block[1] << 8);
  if (checkPictureBlock(block, length) != PictureCheck::Good) raiseError(kErrInvalidPicture);
}

}  // namespace quorix
