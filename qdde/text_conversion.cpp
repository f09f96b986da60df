#include "qdde/text_conversion.h"

#include "ui/code_page.h"

namespace quorix {

std::string windows1252ToUtf8(std::string_view bytes) {
  // qdde never switches the code page, so it stays Windows-1252.
  return codePageToUtf8(bytes);
}

bool utf8ToWindows1252(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      ch = (ch << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (ch < 0x80) {
      out.push_back(static_cast<char>(ch));
      continue;
    }
    const int byte = unicodeToCodePage(ch);
    if (byte < 0) return false;
    out.push_back(static_cast<char>(byte));
  }
  return true;
}

}  // namespace quorix
