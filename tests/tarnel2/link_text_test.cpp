// UTF-8 from the embedded database to the link's Windows-1252 and back:
// characters outside it and broken sequences become "?", one per byte
// that starts nothing.
#include <gtest/gtest.h>

#include "tarnel2/link_text.h"

namespace quorix {
namespace {

TEST(LinkText, Utf8ToWindows1252) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"plain", "Okafor 5", "Okafor 5"},
      {"Latin-1 letter", "M\xC3\xBCller", "M\xFCller"},
      {"euro sign", "\xE2\x82\xAC", "\x80"},
      {"outside the code page", "\xE1\x9A\xA0", "?"},
      {"beyond 16 bits", "\xF0\x9F\x98\x80", "?"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"cut sequence at the end", "ab\xC3", "ab?"},
      {"lead byte then ASCII", "\xC3z", "?z"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToLinkText(c.utf8), c.bytes) << c.name;
}

TEST(LinkText, Windows1252ToUtf8) {
  EXPECT_EQ(linkTextToUtf8("M\xFCller \x80"), "M\xC3\xBCller \xE2\x82\xAC");
}

}  // namespace
}  // namespace quorix
