/*
 * Converts between the terminal's UTF-8 and the conversation's Windows-1252 by way of the shared
 * code page functions.
 */
#include "qdde/text_conversion.h"

#include "ui/code_page.h"

namespace quorix {

std::string windows1252ToUtf8(std::string_view bytes) {
  // qdde never switches the code page, so it stays Windows-1252.
  return codePageToUtf8(bytes);
}

bool utf8ToWindows1252(std::string_view text, std::string& out) {
  out.clear();
  // decodeUtf8 moves i forward itself. On failure out keeps the characters converted so far.
  for (std::size_t i = 0; i < text.size();) {
    const long ch = decodeUtf8(text, i);
    const int byte = ch < 0      ? -1
                     : ch < 0x80 ? static_cast<int>(ch)
                                 : unicodeToCodePage(static_cast<char32_t>(ch));
    if (byte < 0) return false;
    out.push_back(static_cast<char>(byte));
  }
  return true;
}

}  // namespace quorix
