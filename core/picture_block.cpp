/*
 * Reads, checks, decodes and builds picture blocks, which are a header of little-endian fields
 * followed by lines of pixel bits. checkPictureBlock must report Good before decodePictureBits
 * runs, because the decoder follows the header without bounds tests. Decoding handles packed and
 * four-plane pictures and gives opaque 0xFFRRGGBB pixels. Encoding writes 24 bits per pixel, or 8
 * where 24 would exceed the block limit. The functions share no changing state.
 */
#include "core/picture_block.h"

namespace quorix {
namespace {

// Built from single bytes, so it works at odd addresses and on hosts of either byte order.
uint16_t word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void putWord(uint8_t* p, size_t value) {
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The display's sixteen colours, in the text attribute's order (bit 0
// blue, 1 green, 2 red, 3 intensity): the colours of 4-bit pictures.
constexpr uint32_t kSixteenColors[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                         0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                         0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

constexpr uint32_t kOpaque = 0xFF000000u;

// The index holds three bits of red, three of green and two of blue. Scaling by 255 / 7 and 255 /
// 3 makes the top level full brightness: 0xE0 gives pure red, 0xFF0000.
uint32_t fromThreeThreeTwo(uint8_t index) {
  const uint32_t r = (index >> 5) & 7, g = (index >> 2) & 7, b = index & 3;
  return kOpaque | (r * 255 / 7) << 16 | (g * 255 / 7) << 8 | (b * 255 / 3);
}

// Adding 127 rounds to the nearest level: red 128 gives (896 + 127) / 255 = 4. An index widened by
// fromThreeThreeTwo comes back unchanged.
uint8_t toThreeThreeTwo(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return static_cast<uint8_t>(((r * 7 + 127) / 255) << 5 | ((g * 7 + 127) / 255) << 2 |
                              ((b * 3 + 127) / 255));
}

// Whole 16-bit words per line, as the display's bitmaps keep them.
int lineBytes(int width, int bitsPerPixel) {
  // Five pixels of 24 bits are 120 bits: (120 + 15) / 16 = 8 words, so 16 bytes with the last one
  // as padding.
  return static_cast<int>(((static_cast<long>(width) * bitsPerPixel + 15) / 16) * 2);
}

}  // namespace

size_t PictureHeader::neededSize() const {
  // bytesPerLine covers one plane's line, hence the factor for the planes.
  return kPictureHeaderSize + static_cast<size_t>(bytesPerLine) * static_cast<size_t>(height) *
                                  static_cast<size_t>(planes);
}

// Reads bytes 0 to 11 unchecked; the caller must know that they are there.
PictureHeader readPictureHeader(const uint8_t* bytes) {
  PictureHeader h;
  h.size = word(bytes);
  h.type = word(bytes + 2);
  h.width = word(bytes + 4);
  h.height = word(bytes + 6);
  h.bytesPerLine = word(bytes + 8);
  h.planes = bytes[10];
  h.bitsPerPixel = bytes[11];
  return h;
}

PictureCheck checkPictureHeader(const PictureHeader& h, size_t available, bool sizeWordCounts) {
  if (h.type != 0) return PictureCheck::BadType;
  const bool packed =
      h.planes == 1 && (h.bitsPerPixel == 1 || h.bitsPerPixel == 4 || h.bitsPerPixel == 8 ||
                        h.bitsPerPixel == 24 || h.bitsPerPixel == 32);
  const bool vgaPlanes = h.planes == 4 && h.bitsPerPixel == 1;
  if (!packed && !vgaPlanes) return PictureCheck::BadFormat;
  if (h.width == 0 || h.height == 0) return PictureCheck::EmptySize;
  // Whole bytes are enough here, though the encoder pads to words: 9 pixels of 1 bit need (9 + 7)
  // / 8 = 2 bytes.
  if (h.bytesPerLine < (static_cast<long>(h.width) * h.bitsPerPixel + 7) / 8)
    return PictureCheck::NarrowLines;
  // Computed in size_t: the 16-bit size word wraps where this does not.
  const size_t needed = h.neededSize();
  if (needed > kPictureBlockMax) return PictureCheck::TooLarge;
  // Without sizeWordCounts the size word is ignored and `available` alone limits the block.
  if (sizeWordCounts && h.size < needed) return PictureCheck::Short;
  if (needed > available) return PictureCheck::Short;
  return PictureCheck::Good;
}

PictureCheck checkPictureBlock(const uint8_t* block, size_t available) {
  if (!block || available < kPictureHeaderSize) return PictureCheck::Short;
  const PictureHeader h = readPictureHeader(block);
  if (h.size > available) return PictureCheck::Short;
  // The block's own size word becomes the limit, so bytes that follow the block cannot make up for
  // a short one.
  return checkPictureHeader(h, h.size, true);
}

std::vector<uint32_t> decodePictureBits(const uint8_t* block, uint32_t ink, uint32_t paper) {
  const PictureHeader h = readPictureHeader(block);
  const uint8_t* bits = block + kPictureHeaderSize;
  std::vector<uint32_t> pixels(static_cast<size_t>(h.width) * static_cast<size_t>(h.height));
  const size_t stride = static_cast<size_t>(h.bytesPerLine);
  for (int y = 0; y < h.height; ++y) {
    // The planes of one line lie one after another, so a step down skips all of them.
    const uint8_t* line = bits + static_cast<size_t>(y) * stride * static_cast<size_t>(h.planes);
    uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(h.width);
    for (int x = 0; x < h.width; ++x) {
      // The leftmost pixel is the highest bit: x = 9 reads bit 6 of byte 1.
      const auto bit = [&](const uint8_t* plane) { return (plane[x / 8] >> (7 - x % 8)) & 1; };
      uint32_t rgb = 0;
      if (h.planes == 4) {
        int index = 0;
        // Plane p supplies bit p of the colour index: bits set in planes 0 and 2 give 5, which is
        // 0x800080.
        for (int p = 0; p < 4; ++p) index |= bit(line + static_cast<size_t>(p) * stride) << p;
        rgb = kSixteenColors[index];
      } else {
        switch (h.bitsPerPixel) {
          case 1: rgb = bit(line) ? paper : ink; break;
          // An even x takes the high half of the byte, an odd x the low half.
          case 4: rgb = kSixteenColors[(line[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]; break;
          case 8: rgb = fromThreeThreeTwo(line[x]); break;
          case 24: {
            const uint8_t* p = line + static_cast<size_t>(x) * 3;
            rgb = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
            break;
          }
          default: {
            const uint8_t* p = line + static_cast<size_t>(x) * 4;
            rgb = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
            break;
          }
        }
      }
      // The mask drops whatever the top byte of ink or paper held, so each pixel comes out opaque.
      out[x] = kOpaque | (rgb & 0xFFFFFF);
    }
  }
  return pixels;
}

// Needs width * height pixels, row by row without gaps. The result is empty when a side is out of
// range or even 8 bits per pixel would be too large.
std::vector<uint8_t> encodePictureBlock(const uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return {};
  int bitsPerPixel = 24;
  size_t size = kPictureHeaderSize + static_cast<size_t>(lineBytes(width, 24)) * height;
  if (size > kPictureBlockMax) {
    bitsPerPixel = 8;
    size = kPictureHeaderSize + static_cast<size_t>(lineBytes(width, 8)) * height;
    if (size > kPictureBlockMax) return {};
  }
  const int stride = lineBytes(width, bitsPerPixel);
  // The zero fill also sets the type word, which checkPictureHeader requires to be 0, and the
  // padding at the line ends.
  std::vector<uint8_t> block(size, 0);
  putWord(block.data(), size);
  putWord(block.data() + 4, static_cast<size_t>(width));
  putWord(block.data() + 6, static_cast<size_t>(height));
  putWord(block.data() + 8, static_cast<size_t>(stride));
  block[10] = 1;
  block[11] = static_cast<uint8_t>(bitsPerPixel);
  for (int y = 0; y < height; ++y) {
    uint8_t* line = block.data() + kPictureHeaderSize + static_cast<size_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t rgb = pixels[static_cast<size_t>(y) * width + x];
      if (bitsPerPixel == 8) {
        line[x] = toThreeThreeTwo(rgb);
      } else {
        // Blue goes first, in the order decodePictureBits reads.
        line[x * 3] = static_cast<uint8_t>(rgb & 0xFF);
        line[x * 3 + 1] = static_cast<uint8_t>((rgb >> 8) & 0xFF);
        line[x * 3 + 2] = static_cast<uint8_t>((rgb >> 16) & 0xFF);
      }
    }
  }
  return block;
}

}  // namespace quorix
