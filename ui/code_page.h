// Console bytes are characters of a single-byte code page: Windows-1252 by
// default, CP437 when the IBMFONT setting asks for the OEM character set.
#pragma once
#include <string>
#include <string_view>

namespace quorix {

void setOemCodePage(bool oem);
bool oemCodePage();

// The Unicode character a console byte shows in the current code page.
char32_t codePageToUnicode(unsigned char byte);
// The byte of a Unicode character in the current code page, or -1.
int unicodeToCodePage(char32_t ch);

std::string codePageToUtf8(std::string_view bytes);
void appendUtf8(std::string& out, char32_t ch);

}  // namespace quorix
