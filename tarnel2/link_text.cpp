#include "tarnel2/link_text.h"

#include "ui/code_page.h"

namespace quorix {

std::string linkTextToUtf8(std::string_view bytes) { return codePageToUtf8(bytes); }

std::string utf8ToLinkText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {
      out.push_back('?');
      ++i;
      continue;
    }
    char32_t ch = extra == 0 ? lead : lead & (0x3F >> extra);
    bool broken = false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      broken = broken || (next & 0xC0) != 0x80;
      ch = (ch << 6) | (next & 0x3F);
    }
    i += broken ? 1 : static_cast<std::size_t>(extra) + 1;
    const int byte = broken ? -1 : ch < 0x80 ? static_cast<int>(ch) : unicodeToCodePage(ch);
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

}  // namespace quorix
