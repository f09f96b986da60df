/*
 * Runs matchSkeleton over a table of skeletons and names and compares the answers with the
 * expected ones, printing both texts on a mismatch so that the failing row can be told.
 */
#include <gtest/gtest.h>

#include "vm/variables.h"

namespace quorix {
namespace {

struct Case {
  const char* skeleton;
  const char* name;
  bool matches;
};

// "?" needs a character to stand for, so "A?" fails on "A", and "a*" matches "ABC" because case
// does not count.
const Case kCases[] = {
    {"A*", "ABC", true},         {"A*", "BAC", false},         {"A?C", "ABC", true},
    {"A?C", "AC", false},        {"A?", "A", false},           {"ABC", "ABC", true},
    {"ABC", "ABCD", false},      {"ABCD", "ABC", false},       {"*", "", true},
    {"*.PRG", "MAIN.PRG", true}, {"*.PRG", "MAIN.FST", false}, {"M*.P*", "MAIN.PRG", true},
    {"?.PRG", "A.PRG", true},    {"A.B", "AXB", false},        {"a*", "ABC", true},
    {"*X", "ABX", true},  // "*" takes the rest of a name without "."
};

TEST(Skeleton, MatchesTheWayLikeAndExceptSelect) {
  for (const Case& c : kCases)
    EXPECT_EQ(matchSkeleton(c.skeleton, c.name), c.matches) << c.skeleton << " / " << c.name;
}

}  // namespace
}  // namespace quorix
