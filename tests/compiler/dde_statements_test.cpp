// The DDE client statements: opcodes 193 to 197, and WATCH ... DO setting
// the data procedure (ON variant 22) first.
#include <gtest/gtest.h>

#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

// Checks the items that the DDE statements compile to, and that incomplete or unknown forms are
// refused. Both tests append the same small procedure to the row's statement before itemsOf
// compiles it.
class DdeStatement : public ::testing::TestWithParam<Encoding> {};

TEST_P(DdeStatement, CompilesToItsOpcode) {
  std::string diagnostics;
  // The WATCH rows with DO need a routine of this file to name. The procedure's own items do not
  // appear in the expected text.
  const std::string source = std::string(GetParam().source) + "\nPROCEDURE shown\nRETURN\n";
  EXPECT_EQ(itemsOf(source, diagnostics), GetParam().items) << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// The option before STMT 196 is 0 for a plain WATCH, 1 with DO, and 5 with DO and FIRST, so FIRST
// adds 4.
INSTANTIATE_TEST_SUITE_P(
    Forms, DdeStatement,
    ::testing::Values(
        Encoding{"DDE CONNECT \"SERVER\", \"Memory\"",
                 "OP_STR \"SERVER\" OP_STR \"Memory\" STMT 193"},
        Encoding{"DDE EXECUTE \"GO TOP\"", "OP_STR \"GO TOP\" STMT 194"},
        Encoding{"DDE TERMINATE", "STMT 195"},
        Encoding{"DDE WATCH city", "OP_STR \"city\" OP_OPTION1 0 STMT 196"},
        Encoding{"DDE WATCH city DO shown",
                 "CL_OPTION3 1 OP_STR \"SHOWN\" CL_LOOKUP_ROUTINE OP_OPTION1 22 OP_OPTION2 1 STMT "
                 "165 | OP_STR \"city\" OP_OPTION1 1 STMT 196"},
        Encoding{"DDE WATCH city DO shown FIRST",
                 "CL_OPTION3 1 OP_STR \"SHOWN\" CL_LOOKUP_ROUTINE OP_OPTION1 22 OP_OPTION2 1 STMT "
                 "165 | OP_STR \"city\" OP_OPTION1 5 STMT 196"},
        Encoding{"DDE UNWATCH", "STMT 197"}));

class DdeStatementError : public ::testing::TestWithParam<const char*> {};

TEST_P(DdeStatementError, IsRefused) {
  std::string diagnostics;
  // With shown defined here too, the nosuch row fails for its unknown name, not for lack of any
  // procedure.
  EXPECT_EQ(itemsOf(std::string(GetParam()) + "\nPROCEDURE shown\nRETURN\n", diagnostics), "");
  // Only the presence of a message is required, not its wording.
  EXPECT_NE(diagnostics, "");
}

INSTANTIATE_TEST_SUITE_P(Forms, DdeStatementError,
                         ::testing::Values("DDE", "DDE CONNECT \"SERVER\"", "DDE FROBNICATE",
                                           "DDE TERMINATE now", "DDE WATCH city DO nosuch",
                                           "DDE EXECUTE"));

}  // namespace
}  // namespace quorix
