// Loading a picture file (a block as it is, or any image file the image
// readers know) and taking the clipboard's image, as picture blocks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix::platform {

enum class PictureLoad { Loaded, NotOpened, NotAPicture, TooLarge };
// Reads a picture file into `block`; on failure `block` is left empty.
PictureLoad loadPictureFile(const std::string& path, std::vector<uint8_t>& block);

// The clipboard's image as a block; empty without one or when too large.
std::vector<uint8_t> clipboardPicture();

}  // namespace quorix::platform
