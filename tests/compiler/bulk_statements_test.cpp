// The statements that read many records: the items each form compiles to,
// and the mistakes the compiler reports.
#include <gtest/gtest.h>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

// Each statement is a test of its own, so one wrong encoding does not hide the others.
class BulkEncoded : public ::testing::TestWithParam<Encoding> {};

// Compares the whole item text, so an added, missing or reordered item fails as much as a wrong
// number.
TEST_P(BulkEncoded, AsDocumented) {
  std::string diagnostics;
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
}

// Values are compiled as blocks and targets as slot references, each list followed by its length:
// SUM a, b TO x, y gives CL_EXPR_LIST 2 and CL_VAR_LIST 2. A FOR condition goes into CL_PENDING
// and a WHILE condition into CL_PENDING2. WHILE also changes the default scope word from 0 to 15,
// while NEXT 3 gives 1 with its count in CL_NUMBER_A. UPDATE emits its replacements last to first,
// r before q.
INSTANTIATE_TEST_SUITE_P(
    Statements, BulkEncoded,
    ::testing::Values(
        // COUNT, the statistics, LOCATE and LIST walk every record unless
        // told otherwise; DISPLAY shows the current one.
        Encoding{"COUNT", "CL_VAR_LIST 0 CL_SCOPE_WORD 0 STMT 150"},
        Encoding{"COUNT NEXT 3 TO n",
                 "OP_SLOTREF N CL_VAR_LIST 1 OP_INT 3 CL_NUMBER_A CL_SCOPE_WORD 1 STMT 150"},
        Encoding{"SUM a, b TO x, y FOR ok",
                 "OP_BLOCK { OP_VARSLOT A } OP_BLOCK { OP_VARSLOT B } CL_EXPR_LIST 2 "
                 "OP_SLOTREF X OP_SLOTREF Y CL_VAR_LIST 2 CL_SCOPE_WORD 0 CL_PENDING "
                 "{ OP_VARSLOT OK } STMT 112"},
        Encoding{"AVERAGE a TO x WHILE ok",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF X CL_VAR_LIST 1 "
                 "CL_SCOPE_WORD 15 CL_PENDING2 { OP_VARSLOT OK } STMT 72"},
        Encoding{"STD a TO x",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF X CL_VAR_LIST 1 "
                 "CL_SCOPE_WORD 0 STMT 104"},
        Encoding{"CALC a TO s, m, hi, lo, d",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF S OP_SLOTREF M "
                 "OP_SLOTREF HI OP_SLOTREF LO OP_SLOTREF D CL_VAR_LIST 5 CL_SCOPE_WORD 0 "
                 "STMT 85"},
        Encoding{"LOCATE REST FOR ok", "CL_SCOPE_WORD 5 CL_PENDING { OP_VARSLOT OK } STMT 98"},
        Encoding{"CONTINUE", "STMT 93"},
        Encoding{"LIST", "CL_EXPR_LIST 0 CL_SCOPE_WORD 0 OP_OPTION1 0 STMT 83"},
        Encoding{"LIST FIELDS a, b OFF TO PRINTER",
                 "OP_BLOCK { OP_VARSLOT A } OP_BLOCK { OP_VARSLOT B } CL_EXPR_LIST 2 "
                 "CL_SCOPE_WORD 0 OP_OPTION1 6 STMT 83"},
        Encoding{"DISPLAY a",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 CL_SCOPE_WORD 90 "
                 "OP_OPTION1 1 STMT 83"},
        Encoding{"DISPLAY MEMORY", "OP_OPTION1 0 STMT 177"},
        Encoding{"JOIN WITH b TO t FOR ok FIELDS a, b->c",
                 "OP_STR \"t\" CL_FILE_DBF CL_TARGET_AREA 1 OP_SLOTREF A OP_SLOTREF C "
                 "OP_OPTION1 2 CL_VAR_LIST 2 CL_PENDING { OP_VARSLOT OK } STMT 132"},
        Encoding{"UPDATE ON k FROM sales REPLACE q WITH q + 1, r WITH 0 RANDOM",
                 "OP_STR \"K\" CL_TEXT1 OP_STR \"SALES\" CL_ALIAS_AREA OP_SLOTREF R OP_BLOCK "
                 "{ OP_INT 0 } OP_SLOTREF Q OP_BLOCK { OP_VARSLOT Q OP_INT 1 OP_ADD } "
                 "CL_VAR_EXPR_LIST 2 CL_SCOPE_WORD 0 OP_OPTION1 1 STMT 131"}));

// The message starts at the line number; the test puts the file name "t.prg:" in front.
struct BulkMistake {
  const char* source;
  const char* message;  // "line:col: error: text"
};

// Shows the statement itself in a failure report instead of the bytes of the struct.
void PrintTo(const BulkMistake& m, std::ostream* os) { *os << m.source; }

class BulkRefused : public ::testing::TestWithParam<BulkMistake> {};

// Asks for both a refusal and the right message at the right place, so a statement refused for
// another reason still fails.
TEST_P(BulkRefused, WithItsMessage) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  // The newline ends the statement, as the table's sources have none.
  EXPECT_FALSE(compileSource(std::string(GetParam().source) + "\n", "t.prg", program, diagnostics));
  EXPECT_NE(diagnostics.find(std::string("t.prg:") + GetParam().message), std::string::npos)
      << diagnostics;
}

// The column tells where the compiler noticed the mistake. A wrong number of targets is reported
// at the first expression, column 5 for SUM a, b TO x. The limit of eight is reported at the ninth
// expression: the first stands at 5 and each takes two columns, so 5 + 16 = 21. A missing part is
// reported one past the end, as in "SUM a" at 6, or at the word found in its place, as with q at
// 20 in the UPDATE case.
INSTANTIATE_TEST_SUITE_P(
    Statements, BulkRefused,
    ::testing::Values(
        BulkMistake{"SUM a, b TO x", "1:5: error: SUM stores 2 values here, and TO names 1"},
        BulkMistake{"CALCULATE a TO x", "1:11: error: CALCULATE stores 5 values"},
        BulkMistake{"SUM a", "1:6: error: expected TO after SUM"},
        BulkMistake{"SUM 1,2,3,4,5,6,7,8,9 TO a", "1:21: error: more than 8 expressions"},
        BulkMistake{"LOCATE NEXT 3", "1:8: error: LOCATE needs a FOR condition"},
        BulkMistake{"CONTINUE 3", "1:10: error: unexpected '3'"},
        BulkMistake{"LIST a OFF b", "1:12: error: a second list of values"},
        BulkMistake{"JOIN b TO t FOR ok", "1:6: error: expected WITH after JOIN"},
        BulkMistake{"JOIN WITH b TO t", "1:17: error: JOIN takes a FOR condition"},
        BulkMistake{"UPDATE ON k FROM b q WITH 1", "1:20: error: expected REPLACE before 'q'"}));

}  // namespace
}  // namespace quorix
