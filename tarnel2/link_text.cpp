/*
 * Converts text between the link's single-byte code page and UTF-8, one character at a time on the
 * way out.
 */
#include "tarnel2/link_text.h"

#include "ui/code_page.h"

namespace quorix {

std::string linkTextToUtf8(std::string_view bytes) { return codePageToUtf8(bytes); }

std::string utf8ToLinkText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The loop has no step of its own: decodeUtf8 must advance i.
  for (std::size_t i = 0; i < text.size();) {
    const long ch = decodeUtf8(text, i);
    const int byte = ch < 0      ? -1
                     : ch < 0x80 ? static_cast<int>(ch)
                                 : unicodeToCodePage(static_cast<char32_t>(ch));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

}  // namespace quorix
