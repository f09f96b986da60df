// Text in listings: quoted, with escapes for the bytes that would not read
// back or print cleanly.
#pragma once
#include <cstddef>
#include <string>

namespace quorix {

// "\"", "\\", "\n", "\r", "\t" and \xHH for other control bytes and bytes
// of 127 and above.
std::string quoteListingText(const char* text, size_t length);

}  // namespace quorix
