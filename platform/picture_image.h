// Picture blocks as images of the display, and images as picture blocks.
#pragma once
#include <cstdint>
#include <vector>

#include <QImage>

namespace quorix::platform {

// The image of a checked block; one-bit pictures in ink and paper.
QImage pictureImage(const uint8_t* block, uint32_t ink, uint32_t paper);
// A block for an image (24 or 8 bits per pixel); empty when it cannot fit.
std::vector<uint8_t> pictureFromImage(const QImage& image);

}  // namespace quorix::platform
