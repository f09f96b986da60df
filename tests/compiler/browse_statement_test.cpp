// BROWSE: the items its clauses compile to, in any order, and the mistakes
// the compiler reports.
#include <gtest/gtest.h>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

// Each parameter pairs one source statement with the text of the items expected from it.
class BrowseEncoded : public ::testing::TestWithParam<Encoding> {};

TEST_P(BrowseEncoded, AsDocumented) {
  std::string diagnostics;
  // The diagnostics are printed only on a mismatch, where they tell why a statement failed to
  // compile.
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
}

// The items come in a fixed order whatever the source order: the third case gives TITLE before
// WIDTH, yet the width is compiled first. OP_OPTION1 carries the number of fields, 2 for name and
// city, and NOEDIT and NOMODIFY both give OP_OPTION2 1.
INSTANTIATE_TEST_SUITE_P(
    Browse, BrowseEncoded,
    ::testing::Values(
        Encoding{"BROWSE",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_INT 0 CL_NUMBER_B OP_STR \"\" CL_TEXT2 "
                 "OP_OPTION2 0 STMT 176"},
        Encoding{"BROWSE FIELDS name, city WIDTH 8 TITLE \"People;N\" NOEDIT",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_SLOTREF NAME OP_SLOTREF CITY CL_VAR_LIST 2 "
                 "OP_OPTION1 2 CL_FIELD_LIST OP_INT 8 CL_NUMBER_B OP_STR \"People;N\" CL_TEXT2 "
                 "OP_OPTION2 1 STMT 176"},
        Encoding{"BROWSE NOMODIFY TITLE t WIDTH w + 1",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_VARSLOT W OP_INT 1 OP_ADD CL_NUMBER_B "
                 "OP_VARSLOT T CL_TEXT2 OP_OPTION2 1 STMT 176"}));

struct Mistake {
  const char* source;
  const char* message;  // "line:col: error: text"
};

// Has to stay in the namespace of Mistake, where GoogleTest finds it by argument-dependent lookup.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.source; }

class BrowseRefused : public ::testing::TestWithParam<Mistake> {};

TEST_P(BrowseRefused, WithItsMessage) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  EXPECT_FALSE(compileSource(std::string(GetParam().source) + "\n", "t.prg", program, diagnostics));
  // Looks for the message anywhere in the text, so further diagnostics do not fail the test.
  EXPECT_NE(diagnostics.find(std::string("t.prg:") + GetParam().message), std::string::npos)
      << diagnostics;
}

// Columns count from 1 and point at the offending word: the second WIDTH starts at 16. When
// something is missing at the end, the column is one past the text, 13 for the twelve characters
// of "BROWSE TITLE".
INSTANTIATE_TEST_SUITE_P(
    Browse, BrowseRefused,
    ::testing::Values(Mistake{"BROWSE WIDTH 3 WIDTH 4", "1:16: error: WIDTH is given twice"},
                      Mistake{"BROWSE FIELDS 3", "1:15: error: expected a field name before '3'"},
                      Mistake{"BROWSE NOEDIT x", "1:15: error: unexpected 'x'"},
                      Mistake{"BROWSE TITLE", "1:13: error: expected an expression"}));

}  // namespace
}  // namespace quorix
