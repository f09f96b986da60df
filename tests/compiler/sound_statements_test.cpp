// PLAY: a text on the stack with option word 1, or alone to stop.
#include <gtest/gtest.h>

#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

class PlayStatement : public ::testing::TestWithParam<Encoding> {};

TEST_P(PlayStatement, CompilesToOpcode186) {
  std::string diagnostics;
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// The text may be any expression: m + "c" pushes both operands, joins them with OP_CONCAT and only
// then sets the option word.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlayStatement,
    ::testing::Values(Encoding{"PLAY \"cde\"", "OP_STR \"cde\" OP_OPTION1 1 STMT 186"},
                      Encoding{"PLAY", "OP_OPTION1 0 STMT 186"},
                      Encoding{"PLAY m + \"c\"",
                               "OP_VARSLOT M OP_STR \"c\" OP_CONCAT OP_OPTION1 1 STMT 186"}));

// Two literals side by side are not joined. The statement ends after the first expression, so the
// second text must give a message and no items.
TEST(PlayStatementErrors, TextAfterTheExpressionIsAnError) {
  std::string diagnostics;
  EXPECT_EQ(itemsOf("PLAY \"c\" \"d\"", diagnostics), "");
  EXPECT_NE(diagnostics, "");
}

}  // namespace
}  // namespace quorix
