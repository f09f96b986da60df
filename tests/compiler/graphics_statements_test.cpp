// The picture and chart statements: LOAD PICTURE (opcode 187), the charts
// (opcode 183: option words chart, arrays, titles), the picture button and
// the SET words of the graph area and the picture source (ON variants 28
// and 32).
#include <gtest/gtest.h>

#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

class GraphicsStatement : public ::testing::TestWithParam<Encoding> {};

TEST_P(GraphicsStatement, Compiles) {
  std::string diagnostics;
  // The whole text is compared, so an extra or missing option word fails the case, as does any
  // warning in the check below.
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// Option word 1 of a chart is 1 for bars, 2 for a pie, 3 for a scatter plot and 4 for GRAPHIC.
// Word 2 counts the arrays, labels included: "BARGRAPH v LABELS l" gives 2. Word 3 is 1 with a
// title and 3 with a subtitle as well. The two numbers of GRAPHIC go on the stack before the array
// and are not counted.
INSTANTIATE_TEST_SUITE_P(
    Forms, GraphicsStatement,
    ::testing::Values(
        Encoding{"LOAD PICTURE logo.bmp TO pic",
                 "OP_SLOTREF PIC OP_STR \"logo.bmp\" CL_FILE_RAW STMT 187"},
        Encoding{"BARGRAPH v", "OP_SLOTREF V OP_OPTION1 1 OP_OPTION2 1 CL_OPTION3 0 STMT 183"},
        Encoding{"BARGRAPH v LABELS l TITLE 't' SUBTITLE 's'",
                 "OP_SLOTREF V OP_SLOTREF L OP_STR \"t\" OP_STR \"s\" OP_OPTION1 1 OP_OPTION2 2 "
                 "CL_OPTION3 3 STMT 183"},
        Encoding{"PIECHART v TITLE 't'",
                 "OP_SLOTREF V OP_STR \"t\" OP_OPTION1 2 OP_OPTION2 1 CL_OPTION3 1 STMT 183"},
        Encoding{"SCATTERPLOT a, b, x, g",
                 "OP_SLOTREF A OP_SLOTREF B OP_SLOTREF X OP_SLOTREF G OP_OPTION1 3 OP_OPTION2 4 "
                 "CL_OPTION3 0 STMT 183"},
        Encoding{"GRAPHIC 2, 65, v",
                 "OP_INT 2 OP_INT 65 OP_SLOTREF V OP_OPTION1 4 OP_OPTION2 1 CL_OPTION3 0 STMT 183"},
        Encoding{"SET GRAPHAREA TO", "OP_OPTION1 28 OP_OPTION2 16 STMT 165"},
        Encoding{"SET GRAPHAREA TO 1, 2, 3, 4",
                 "OP_INT 1 OP_INT 2 OP_INT 3 OP_INT 4 OP_OPTION1 28 STMT 165"},
        Encoding{"SET GRAPHAREA TO 1, 2, 3, 4 PIXELS",
                 "OP_INT 1 OP_INT 2 OP_INT 3 OP_INT 4 OP_OPTION1 28 OP_OPTION2 1 STMT 165"},
        Encoding{"SET IMAGESOURCE TO 'CLIPBOARD'",
                 "OP_STR \"CLIPBOARD\" OP_OPTION1 32 OP_OPTION2 1 STMT 165"},
        Encoding{"SET IMAGESOURCE TO", "OP_OPTION1 32 STMT 165"}));

TEST(GraphicsStatementErrors, MissingPartsAreErrors) {
  for (const char* source :
       {"LOAD PICTURE logo.bmp", "LOAD logo.bmp TO pic", "BARGRAPH", "BARGRAPH 12", "GRAPHIC 2, v",
        "SET GRAPHAREA TO 1, 2, 3", "BARGRAPH v LABELS"}) {
    // A fresh string for each source, so that the message of one cannot pass for that of the next.
    std::string diagnostics;
    EXPECT_EQ(itemsOf(source, diagnostics), "") << source;
    // Empty items alone prove little, since a source that compiles to no statement gives them too.
    // The message shows that the source was refused.
    EXPECT_NE(diagnostics, "") << source;
  }
}

}  // namespace
}  // namespace quorix
