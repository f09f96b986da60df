// Console bytes are characters of a single-byte code page: Windows-1252 by
// default, CP437 when the IBMFONT setting asks for the OEM character set.
#pragma once
#include <string>
#include <string_view>

namespace quorix {

void setOemCodePage(bool oem);

// The Unicode character of a byte in the current code page; control bytes
// stay themselves.
char32_t codePageToUnicode(unsigned char byte);
// What a cell holding the byte shows: control bytes too get a glyph.
char32_t cellGlyph(unsigned char byte);
// The glyph of a byte in a font's own character set, whatever the
// console's: the OEM set (CP437) or the ANSI set (Windows-1252).
char32_t charsetGlyph(unsigned char byte, bool oem);
// The byte of a Unicode character in the current code page, or -1.
int unicodeToCodePage(char32_t ch);

// Text (messages, titles) from code-page bytes to UTF-8.
std::string codePageToUtf8(std::string_view bytes);
void appendUtf8(std::string& out, char32_t ch);
// The character that starts at `at` in UTF-8 text, with `at` moved past
// it; -1, with `at` one byte on, for a broken or cut sequence.
long decodeUtf8(std::string_view text, std::size_t& at);

}  // namespace quorix
