// The picture block: a 16-byte header (size, bitmap type, width, height,
// bytes per line, planes, bits per pixel, two words the drawing uses) and
// the bits, as memo files, picture files and Picture values keep it. Plain
// code without a display, so that the checks can be fuzzed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorix {

// The memo format's 16-bit length keeps a block below this.
constexpr size_t kPictureBlockMax = 65520;
constexpr size_t kPictureHeaderSize = 16;

struct PictureHeader {
  uint16_t size = 0;  // the whole block, header included
  uint16_t type = 0;
  int width = 0;
  int height = 0;
  int bytesPerLine = 0;
  int planes = 0;
  int bitsPerPixel = 0;
  // Header and bits: what the header says the block needs.
  size_t neededSize() const;
};

enum class PictureCheck {
  Good,
  Short,        // fewer bytes than a header, or than the bits need
  BadType,      // a bitmap type other than 0
  BadFormat,    // planes and bits per pixel this runtime cannot show
  EmptySize,    // no pixels
  NarrowLines,  // bytes per line too few for the width
  TooLarge,     // past the memo format's limit
};

PictureHeader readPictureHeader(const uint8_t* bytes);

// Checks a header against the bytes that are really there: `available` is
// the block's own length (the memo's, the variable's) or the file's.
// Picture files ignore word 0; blocks must agree with it.
PictureCheck checkPictureHeader(const PictureHeader& header, size_t available, bool sizeWordCounts);
// The block's own size word against the bytes its header asks for.
PictureCheck checkPictureBlock(const uint8_t* block, size_t available);

// The pixels as 0xAARRGGBB, row by row, from a checked block. One-plane
// one-bit pictures show their 0 bits in `ink` and their 1 bits in `paper`.
std::vector<uint32_t> decodePictureBits(const uint8_t* block, uint32_t ink, uint32_t paper);

// A block for `width` x `height` pixels (0xAARRGGBB): 24 bits per pixel,
// or 8 (3 bits red, 3 green, 2 blue) when 24 does not fit the limit; empty
// when neither does.
std::vector<uint8_t> encodePictureBlock(const uint32_t* pixels, int width, int height);

}  // namespace quorix
