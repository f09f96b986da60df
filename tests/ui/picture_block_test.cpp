// Picture blocks: the pixels of every depth the header may give (bit and
// plane order), the header checks and the depth new blocks are stored at.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/picture_block.h"

namespace quorix {
namespace {

std::vector<uint8_t> block(int width, int height, int bytesPerLine, int planes, int bits,
                           const std::vector<uint8_t>& data) {
  const size_t size = 16 + data.size();
  std::vector<uint8_t> b(size, 0);
  b[0] = static_cast<uint8_t>(size & 0xFF), b[1] = static_cast<uint8_t>(size >> 8);
  b[4] = static_cast<uint8_t>(width), b[6] = static_cast<uint8_t>(height);
  b[8] = static_cast<uint8_t>(bytesPerLine);
  b[10] = static_cast<uint8_t>(planes), b[11] = static_cast<uint8_t>(bits);
  for (size_t i = 0; i < data.size(); ++i) b[16 + i] = data[i];
  return b;
}

constexpr uint32_t kInk = 0x112233, kPaper = 0xEEDDCC;

TEST(PictureBlock, PixelsOfEveryDepth) {
  const struct {
    const char* name;
    std::vector<uint8_t> block;
    std::vector<uint32_t> pixels;  // first row, left to right
  } cases[] = {
      // 0 bits in the ink, 1 bits in the paper, the high bit first.
      {"1 bit", block(3, 1, 2, 1, 1, {0x40, 0}), {kInk, kPaper, kInk}},
      {"4 bits", block(3, 1, 2, 1, 4, {0x1C, 0xF0}), {0x000080, 0xFF0000, 0xFFFFFF}},
      {"8 bits", block(2, 1, 2, 1, 8, {0xE0, 0x03}), {0xFF0000, 0x0000FF}},
      {"24 bits", block(2, 1, 6, 1, 24, {1, 2, 3, 4, 5, 6}), {0x030201, 0x060504}},
      {"32 bits", block(2, 1, 8, 1, 32, {1, 2, 3, 9, 4, 5, 6, 9}), {0x030201, 0x060504}},
      // One line of four planes: blue, green, red, intensity.
      {"4 planes",
       block(2, 1, 2, 4, 1, {0x80, 0, 0x40, 0, 0xC0, 0, 0x80, 0}),
       {0xFF00FF, 0x808000}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(checkPictureBlock(c.block.data(), c.block.size()), PictureCheck::Good) << c.name;
    const std::vector<uint32_t> got = decodePictureBits(c.block.data(), kInk, kPaper);
    for (size_t i = 0; i < c.pixels.size(); ++i)
      EXPECT_EQ(got[i] & 0xFFFFFF, c.pixels[i]) << c.name << " pixel " << i;
  }
}

TEST(PictureBlock, HeadersThatDisagreeAreRefused) {
  std::vector<uint8_t> good = block(4, 2, 12, 1, 24, std::vector<uint8_t>(24, 7));
  std::vector<uint8_t> typed = good;
  typed[2] = 1;
  std::vector<uint8_t> narrow = good;
  narrow[8] = 11;  // 4 pixels of 3 bytes need 12
  std::vector<uint8_t> taller = good;
  taller[6] = 3;  // 36 bytes of bits in a block of 24
  std::vector<uint8_t> wrapped = block(200, 200, 0, 1, 24, std::vector<uint8_t>(24, 7));
  wrapped[8] = 0x58, wrapped[9] = 0x02;  // 600 bytes a line: 120016, 54480 after a 16-bit wrap
  const struct {
    const char* name;
    const std::vector<uint8_t>& bytes;
    size_t length;
    PictureCheck check;
  } cases[] = {
      {"good", good, good.size(), PictureCheck::Good},
      {"short of its size word", good, good.size() - 1, PictureCheck::Short},
      {"type", typed, typed.size(), PictureCheck::BadType},
      {"narrow lines", narrow, narrow.size(), PictureCheck::NarrowLines},
      {"taller than the block", taller, taller.size(), PictureCheck::Short},
      {"past the limit", wrapped, wrapped.size(), PictureCheck::TooLarge},
      {"no header", good, 10, PictureCheck::Short},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkPictureBlock(c.bytes.data(), c.length), c.check) << c.name;
}

TEST(PictureBlock, NewBlocksAre24BitsOr8WhenThoseDoNotFit) {
  const struct {
    int side;
    int bits;  // 0: no block
  } cases[] = {{100, 24}, {147, 24}, {148, 8}, {255, 8}, {256, 0}};
  for (const auto& c : cases) {
    const std::vector<uint32_t> pixels(static_cast<size_t>(c.side) * c.side, 0xFF336699u);
    const std::vector<uint8_t> b = encodePictureBlock(pixels.data(), c.side, c.side);
    if (c.bits == 0) {
      EXPECT_TRUE(b.empty()) << c.side;
      continue;
    }
    ASSERT_EQ(checkPictureBlock(b.data(), b.size()), PictureCheck::Good) << c.side;
    EXPECT_EQ(readPictureHeader(b.data()).bitsPerPixel, c.bits) << c.side;
    EXPECT_LE(b.size(), kPictureBlockMax);
  }
}

}  // namespace
}  // namespace quorix
