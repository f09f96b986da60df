// The conversation's text is Windows-1252; the terminal's is UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace quorix {

std::string windows1252ToUtf8(std::string_view bytes);
// False when a character has no Windows-1252 byte or the UTF-8 is broken.
bool utf8ToWindows1252(std::string_view text, std::string& out);

}  // namespace quorix
