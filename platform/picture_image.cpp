/*
 * Converts between picture blocks and QImage by way of a packed array of 32-bit pixels, row after
 * row from the top.
 */
#include "platform/picture_image.h"

#include "core/picture_block.h"

namespace quorix::platform {

QImage pictureImage(const uint8_t* block, uint32_t ink, uint32_t paper) {
  const PictureHeader h = readPictureHeader(block);
  const std::vector<uint32_t> pixels = decodePictureBits(block, ink, paper);
  QImage image(h.width, h.height, QImage::Format_RGB32);
  for (int y = 0; y < h.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Row y starts at y * width: in a picture 10 wide, x 3 of row 2 is pixel 23.
    for (int x = 0; x < h.width; ++x) line[x] = pixels[static_cast<size_t>(y) * h.width + x];
  }
  return image;
}

std::vector<uint8_t> pictureFromImage(const QImage& image) {
  if (image.isNull()) return {};
  // The conversion makes each pixel 32 bits wide, which the cast of the scan lines to QRgb below
  // relies on.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<uint32_t> pixels(static_cast<size_t>(rgb.width()) * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      pixels[static_cast<size_t>(y) * rgb.width() + x] = line[x];
  }
  return encodePictureBlock(pixels.data(), rgb.width(), rgb.height());
}

}  // namespace quorix::platform
