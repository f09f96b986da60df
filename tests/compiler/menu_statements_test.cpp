// The menu statements compile to the items docs/fst-format.md gives; the
// setting SET MENU ON stays the setting, and a bar without ATTACH is
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

class MenuStatement : public ::testing::TestWithParam<Encoding> {};

TEST_P(MenuStatement, CompilesToItsItems) {
  std::string diagnostics;
  const std::string items = itemsOf(GetParam().source, diagnostics);
  // A search, because some of the expected texts name only a part of the statement: "@ 3, 4
  // PROMPT" without a message starts at STMT 71, after the coordinates.
  EXPECT_NE(items.find(GetParam().items), std::string::npos) << items << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// BAR followed by PROMPT is a menu named BAR; followed by a name it defines a bar. Each attached
// name becomes a block, and CL_EXPR_LIST counts them. The listing doubles a backslash, so the one
// in the source appears as two. SET MENU puts ON or OFF in option word 3, with word 2 at 2 for two
// numbers and 0 for one. A MESSAGE sets option word 2 of a prompt to 1.
INSTANTIATE_TEST_SUITE_P(
    Forms, MenuStatement,
    ::testing::Values(
        Encoding{"DEFINE MENU File PROMPT \"Open;;Close\"",
                 "OP_STR \"Open;;Close\" CL_TEXT1 OP_STR \"File\" CL_TEXT2 OP_OPTION1 0 "
                 "OP_OPTION2 0 STMT 133"},
        Encoding{"DEFINE MENU Tools VALUES 3, 4",
                 "OP_STR \"\" CL_TEXT1 OP_STR \"Tools\" CL_TEXT2 OP_INT 3 CL_POP_OPTION1 OP_INT 4 "
                 "CL_POP_OPTION2 STMT 133"},
        Encoding{"DEFINE MENU BAR PROMPT \"x\"", "OP_STR \"x\" CL_TEXT1 OP_STR \"BAR\" CL_TEXT2"},
        Encoding{"DEFINE MENU BAR Main ATTACH File, \"\\aHelp\"",
                 "OP_BLOCK { OP_STR \"File\" } OP_BLOCK { OP_STR \"\\\\aHelp\" } CL_EXPR_LIST 2 "
                 "OP_STR \"Main\" CL_TEXT2 STMT 144"},
        Encoding{"ACTIVATE MENU Main", "OP_STR \"Main\" CL_TEXT2 STMT 154"},
        Encoding{"DEACTIVATE MENU", "STMT 169"},
        Encoding{"RELEASE MENU Main", "OP_STR \"Main\" OP_OPTION1 29 OP_OPTION2 0 STMT 165"},
        Encoding{"SET MENU 2, 3 OFF",
                 "OP_INT 2 OP_INT 3 CL_OPTION3 0 OP_OPTION1 26 OP_OPTION2 2 STMT 165"},
        Encoding{"SET MENU 1 ON", "OP_INT 1 CL_OPTION3 1 OP_OPTION1 26 OP_OPTION2 0 STMT 165"},
        Encoding{"SET MENU ON", "STMT 147"},
        Encoding{"@ 3, 4 PROMPT \"Add\" MESSAGE \"New\"",
                 "OP_INT 3 OP_INT 4 STMT 71 OP_STR \"Add\" CL_TEXT2 OP_STR \"New\" CL_TEXT1 "
                 "OP_OPTION1 38 OP_OPTION2 1 STMT 165"},
        Encoding{"@ 3, 4 PROMPT \"Add\"",
                 "STMT 71 OP_STR \"Add\" CL_TEXT2 OP_OPTION1 38 OP_OPTION2 0 STMT 165"},
        Encoding{"MENU TO choice", "OP_SLOTREF CHOICE OP_OPTION1 37 OP_OPTION2 0 STMT 165"}));

TEST(MenuStatementMistakes, ABarNeedsAttach) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  // File stands where the keyword must come, so the compiler cannot take it for a menu name.
  EXPECT_FALSE(compileSource("DEFINE MENU BAR Main File\n", "t.prg", program, diagnostics));
  EXPECT_NE(diagnostics.find("expected ATTACH"), std::string::npos) << diagnostics;
}

}  // namespace
}  // namespace quorix
