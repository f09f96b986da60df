// The link's texts are Windows-1252, as its DDE partners send them; the
// embedded database keeps UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace quorix {

std::string linkTextToUtf8(std::string_view bytes);
// A character with no Windows-1252 byte becomes "?".
std::string utf8ToLinkText(std::string_view text);

}  // namespace quorix
