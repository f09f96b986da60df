/*
 * Builds the quoted form byte by byte up to the given length, so a NUL inside the text does not
 * end it and comes out as \x00.
 */
#include "language/listing_text.h"

#include <cstdio>

namespace quorix {

std::string quoteListingText(const char* text, size_t length) {
  std::string out = "\"";
  for (size_t i = 0; i < length; ++i) {
    // Unsigned, so that byte 0xE9 compares as 233 and prints as \xE9 and not as a negative number.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 32 || c >= 127) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace quorix
