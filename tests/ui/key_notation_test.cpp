// The --keys notation and the translation of key-downs into key codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/virtual_keys.h"
#include "ui/code_page.h"
#include "ui/key_codes.h"
#include "ui/key_notation.h"
#include "ui/key_translation.h"

namespace quorix {
namespace {

TEST(KeyNotation, ParsesKeys) {
  struct Case {
    const char* text;
    std::vector<int> keys;
  };
  // Function keys count up from their first code, so F16 is 550 + 15 = 565. Each of the three line
  // ends, "\n", "\r\n" and "\r", gives a single Enter. An opening brace has to be written as a
  // token, while a closing brace outside one stands for itself.
  const Case cases[] = {
      {"ab", {'a', 'b'}},
      {"{Enter}{Esc}{Tab}{Backspace}{Space}", {13, 27, 9, 8, ' '}},
      {"{enter}{ESC}", {13, 27}},
      {"{F1}{F10}{F16}", {550, 559, 565}},
      {"{Up}{Down}{Left}{Right}", {529, 535, 531, 533}},
      {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {528, 534, 530, 536, 537, 538}},
      {"{Ctrl+Home}{Ctrl+PgUp}{Ctrl+Right}", {539, 541, 544}},
      {"{Ctrl+F1}{Shift+F2}{Shift+Tab}{Shift+PadStar}", {1550, 1651, 65295, 1159}},
      {"{Ctrl+A}{Ctrl+z}", {1, 26}},
      {"{#1159}{#7}", {1159, 7}},
      {"{Down*3}x", {535, 535, 535, 'x'}},
      {"{{}", {'{', '}'}},
      {"a\nb\r\nc\rd", {'a', 13, 'b', 13, 'c', 13, 'd'}},
      {"\xC3\xA9", {0xE9}},      // UTF-8 e-acute to Windows-1252
      {"\xE2\x82\xAC", {0x80}},  // the euro sign
      {"\xE9", {0xE9}},          // not UTF-8: the byte itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<int> keys;
    std::string error;
    EXPECT_TRUE(parseKeyNotation(c.text, keys, error)) << error;
    EXPECT_EQ(keys, c.keys);
  }
}

TEST(KeyNotation, RejectsWhatItCannotRead) {
  // The last entry is valid UTF-8 for a character that Windows-1252 lacks, so it is refused,
  // unlike the lone byte 0xE9 above, which is not UTF-8 and is taken as it is. Ctrl+Ins and
  // Shift+F1 have no key code in the translation test below either.
  const char* bad[] = {"{Foo}",    "{F17}",      "{Enter",     "{Down*0}",    "{#0}",
                       "{#70000}", "{Ctrl+Ins}", "{Shift+F1}", "\xE4\xB8\xAD"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::vector<int> keys;
    std::string error;
    EXPECT_FALSE(parseKeyNotation(text, keys, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(KeyNotation, NotationOfEveryCodeReadsBack) {
  // Written by keyNotation and read by parseKeyNotation, each code must come back as exactly one
  // key, so a change to one function needs the matching change in the other.
  std::vector<int> codes = {' ', 'A', '{', '}', 13, 27, 9, 8, 1, 26, 0x80, 0xE9, 1159, 65295};
  for (int code = 528; code <= 547; ++code) codes.push_back(code);
  for (int n = 0; n < 16; ++n) {
    codes.push_back(550 + n);
    codes.push_back(1550 + n);
    // Shift+F1 is left out because the notation refuses it; the shifted codes tested run from 1651
    // to 1665.
    if (n > 0) codes.push_back(1650 + n);
  }
  for (int code : codes) {
    SCOPED_TRACE(code);
    std::vector<int> keys;
    std::string error;
    ASSERT_TRUE(parseKeyNotation(keyNotation(code), keys, error)) << keyNotation(code);
    EXPECT_EQ(keys, std::vector<int>{code});
  }
}

TEST(KeyTranslation, KeyDownsToKeyCodes) {
  using namespace platform;
  struct Case {
    int vk;
    int modifiers;
    bool helpMode;
    int code;
    HelpModeChange change;
  };
  const HelpModeChange none = HelpModeChange::kNone;
  // A code of 0 means the key-down yields no key code here, as for letters, Enter and a plain Tab.
  // With Shift and Ctrl both down on F16, Ctrl decides: 1565, not 1665. The star gives 1159 only
  // with both Shift and the pad flag. Shift+F1 and Esc in help mode yield no code but report a
  // change of mode.
  const Case cases[] = {
      {kVkHome, 0, false, 528, none},
      {kVkHome, kKeyCtrl, false, 539, none},
      {kVkPrior, kKeyCtrl, false, 541, none},
      {kVkNext, 0, false, 536, none},
      {kVkDown, kKeyCtrl, false, 546, none},
      {kVkInsert, 0, false, 537, none},
      {kVkDelete, 0, false, 538, none},
      {kVkInsert, kKeyCtrl, false, 0, none},
      {kVkDelete, kKeyCtrl, false, 0, none},
      {kVkF1, 0, false, 550, none},
      {kVkF1 + 9, kKeyCtrl, false, 1559, none},
      {kVkF1 + 1, kKeyShift, false, 1651, none},
      {kVkF1 + 15, kKeyShift | kKeyCtrl, false, 1565, none},
      {kVkF1, kKeyShift, false, 0, HelpModeChange::kOn},
      {kVkEscape, 0, true, 0, HelpModeChange::kOff},
      {kVkEscape, 0, false, 0, none},
      {kVkTab, kKeyShift, false, 65295, none},
      {kVkTab, 0, false, 0, none},
      {kVkMultiply, kKeyShift | kKeyPad, false, 1159, none},
      {kVkMultiply, kKeyShift, false, 0, none},
      {kVkMultiply, kKeyPad, false, 0, none},
      {'A', kKeyCtrl, false, 0, none},
      {kVkReturn, 0, false, 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vk " << c.vk << " modifiers " << c.modifiers);
    // Left unset on purpose of the check below: translateKey has to write it for every key, also
    // when the mode does not change.
    HelpModeChange change;
    EXPECT_EQ(translateKey(c.vk, c.modifiers, c.helpMode, change), c.code);
    EXPECT_EQ(change, c.change);
  }
}

TEST(CodePage, BothCodePagesMapBackAndForth) {
  for (bool oem : {false, true}) {
    // The code page is shared state that the conversions read, not an argument to them.
    setOemCodePage(oem);
    for (int byte = 0; byte < 256; ++byte) {
      char32_t ch = codePageToUnicode(static_cast<unsigned char>(byte));
      // Holds only if all 256 bytes map to different characters, including bytes to which the code
      // page assigns no printable one.
      EXPECT_EQ(unicodeToCodePage(ch), byte) << "byte " << byte << " oem " << oem;
    }
  }
  setOemCodePage(false);
  EXPECT_EQ(codePageToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(codePageToUnicode(0xC9), U'\u00C9');
  EXPECT_EQ(cellGlyph(0x07), U'\u2407');
  // The double-line corner is missing from Windows-1252, hence -1; in the OEM page it is byte
  // 0xC9, which reads as a capital E acute here.
  EXPECT_EQ(unicodeToCodePage(U'\u2554'), -1);
  setOemCodePage(true);
  EXPECT_EQ(codePageToUnicode(0xC9), U'\u2554');
  EXPECT_EQ(cellGlyph(0x01), U'\u263A');
  EXPECT_EQ(codePageToUtf8("a\nb"), "a\nb");  // text keeps its line ends
  // Puts Windows-1252 back, since the notation tests expect its bytes, such as 0x80 for the euro
  // sign, whatever order the tests run in.
  setOemCodePage(false);
}

}  // namespace
}  // namespace quorix
