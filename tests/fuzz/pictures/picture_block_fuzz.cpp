// The picture block checks on arbitrary bytes: as a block that carries its
// own length (a memo's, a variable's) and as a picture file whose size
// word does not count. Whatever passes is decoded, and the pixels encoded
// again, which must give a block that passes too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/picture_block.h"

namespace {

void decodeAndEncode(const uint8_t* block) {
  const quorix::PictureHeader h = quorix::readPictureHeader(block);
  const std::vector<uint32_t> pixels = quorix::decodePictureBits(block, 0x000000, 0xFFFFFF);
  if (pixels.size() != static_cast<size_t>(h.width) * static_cast<size_t>(h.height)) std::abort();
  const std::vector<uint8_t> again = quorix::encodePictureBlock(pixels.data(), h.width, h.height);
  if (!again.empty() &&
      quorix::checkPictureBlock(again.data(), again.size()) != quorix::PictureCheck::Good)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so that a read past them is caught.
  const std::vector<uint8_t> bytes(data, data + size);
  if (quorix::checkPictureBlock(bytes.data(), bytes.size()) == quorix::PictureCheck::Good)
    decodeAndEncode(bytes.data());
  if (size >= quorix::kPictureHeaderSize) {
    const quorix::PictureHeader h = quorix::readPictureHeader(bytes.data());
    if (quorix::checkPictureHeader(h, size, false) == quorix::PictureCheck::Good) {
      std::vector<uint8_t> block(bytes.begin(), bytes.begin() + static_cast<long>(h.neededSize()));
      block[0] = static_cast<uint8_t>(h.neededSize() & 0xFF);
      block[1] = static_cast<uint8_t>(h.neededSize() >> 8);
      decodeAndEncode(block.data());
    }
  }
  return 0;
}
