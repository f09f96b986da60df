// The argument text of WRUN split into words as a shell splits a simple
// command, with nothing expanded; texts a shell would refuse give nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/shell_words.h"

namespace quorix::platform {
namespace {

struct WordCase {
  const char* text;
  std::vector<std::string> words;
};

TEST(ShellWords, SplitsAsAShellWithoutExpansion) {
  const WordCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"a", {"a"}},
      {"  a  b\tc  ", {"a", "b", "c"}},
      {"'a b' \"c d\"", {"a b", "c d"}},
      {"a\\ b c\\\\d", {"a b", "c\\d"}},
      {"'' \"\"", {"", ""}},
      {"a\"b c\"d'e f'", {"ab cde f"}},
      {"'p\\q' \"x\\\"y\" \"m\\n\"", {"p\\q", "x\"y", "m\\n"}},
      {"\"\\$HOME\" \"\\`\" \"\\\\\"", {"$HOME", "`", "\\"}},
      {"$HOME * ~ ; > x", {"$HOME", "*", "~", ";", ">", "x"}},
      {"'it'\\''s'", {"it's"}},
      {"a\\\nb", {"ab"}},
      {"\"a\\\nb\"", {"ab"}},
      {"one\ntwo", {"one", "two"}},
  };
  for (const WordCase& c : cases) {
    auto words = splitShellWords(c.text);
    ASSERT_TRUE(words.has_value()) << c.text;
    EXPECT_EQ(*words, c.words) << c.text;
  }
}

TEST(ShellWords, RefusesWhatAShellRefuses) {
  for (const char* text : {"'open", "a \"open", "\"a\\\"", "end\\", "x 'y"})
    EXPECT_FALSE(splitShellWords(text).has_value()) << text;
}

}  // namespace
}  // namespace quorix::platform
