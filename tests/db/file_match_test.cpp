// File-name patterns as ERASE and DIR match them: case ignored, "*" and "?"
// the only wildcards, a name without an extension taken as having an
// empty one.
#include "db/file_match.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorix {
namespace {

struct PatternCase {
  const char* pattern;
  const char* name;
  bool matches;
};

// Names the case in the test list by its pattern and name rather than by
// its bytes.
void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.pattern << " on " << c.name; }

class Patterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, MatchAsTheEngineFindsFiles) {
  EXPECT_EQ(matchesPattern(GetParam().pattern, GetParam().name), GetParam().matches)
      << GetParam().pattern << " against " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Patterns,
    ::testing::Values(PatternCase{"*.DBF", "a.dbf", true}, PatternCase{"*.DBF", "A.DBT", false},
                      PatternCase{"*.*", "README", true}, PatternCase{"*.*", "A.DBF", true},
                      PatternCase{"*", "README", true}, PatternCase{"A?", "AB", true},
                      PatternCase{"A?", "ABC", false}, PatternCase{"A?", "AB.TXT", false},
                      PatternCase{"A?.*", "AB", true}, PatternCase{"*.BAK", "OLD.BAK.TXT", false},
                      PatternCase{"[AB]*", "A1", false}, PatternCase{"[AB]*", "[ab]1", true},
                      PatternCase{"*.TXT", ".hidden.txt", false},
                      PatternCase{"F\\*", "F\\1", true}));

TEST(SplitDirectory, TakesThePartUpToTheLastSlash) {
  EXPECT_EQ(splitDirectory("DATA/SUB/*.DBF").directory, "DATA/SUB/");
  EXPECT_EQ(splitDirectory("DATA/SUB/*.DBF").name, "*.DBF");
  EXPECT_EQ(splitDirectory("*.DBF").directory, "");
  EXPECT_EQ(splitDirectory("/*.DBF").directory, "/");
}

}  // namespace
}  // namespace quorix
