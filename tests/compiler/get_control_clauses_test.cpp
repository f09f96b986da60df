// The control clauses of @ ... GET: the option bits and the text they
// compile to, and the combinations refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

class ControlGet : public ::testing::TestWithParam<Encoding> {};

TEST_P(ControlGet, CompilesToItsOptions) {
  std::string diagnostics;
  const std::string items = itemsOf(GetParam().source, diagnostics);
  // A search and not a comparison: the expected items start at the clause's text and leave out
  // what the GET compiles to before it.
  EXPECT_NE(items.find(GetParam().items), std::string::npos) << items << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// Each control has a bit of its own in option word 1: 64 for CHECKBOX, 128 for RADIO and 256 for
// LISTBOX. ACROSS adds 512, so a RADIO with it gives 128 + 512 = 640.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ControlGet,
    ::testing::Values(Encoding{"@ 1, 2 GET v CHECKBOX \"Agree\"",
                               "OP_STR \"Agree\" CL_TEXT2 OP_SLOTREF V OP_OPTION1 64 STMT 75"},
                      Encoding{"@ 1, 2 GET v RADIO \"a;b\"",
                               "OP_STR \"a;b\" CL_TEXT2 OP_SLOTREF V OP_OPTION1 128 STMT 75"},
                      Encoding{"@ 1, 2 GET v RADIO \"a;b\" ACROSS",
                               "OP_STR \"a;b\" CL_TEXT2 OP_SLOTREF V OP_OPTION1 640 STMT 75"},
                      Encoding{"@ 1, 2 GET v LISTBOX \"t;a\"",
                               "OP_STR \"t;a\" CL_TEXT2 OP_SLOTREF V OP_OPTION1 256 STMT 75"}));

struct Mistake {
  const char* source;
  const char* message;
};

// GoogleTest finds this function by the type's namespace and names a failing case by its source
// instead of its raw bytes.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.source; }

class RefusedControlGet : public ::testing::TestWithParam<Mistake> {};

TEST_P(RefusedControlGet, WithItsMessage) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  // The line end completes the statement, as the sources are given without one. The compile itself
  // must fail; a warning would not be enough.
  EXPECT_FALSE(compileSource(std::string(GetParam().source) + "\n", "t.prg", program, diagnostics));
  EXPECT_NE(diagnostics.find(GetParam().message), std::string::npos) << diagnostics;
}

// Each source would be a control GET but for its last clause, so the message must come from the
// combination.
INSTANTIATE_TEST_SUITE_P(
    Combinations, RefusedControlGet,
    ::testing::Values(Mistake{"@ 1, 2 GET v CHECKBOX \"a\" RADIO \"b;c\"",
                              "a GET takes one control clause"},
                      Mistake{"@ 1, 2 GET v CHECKBOX \"a\" PICTURE \"X\"",
                              "a control GET takes no PICTURE, RANGE or MESSAGE"},
                      Mistake{"@ 1, 2 GET v LISTBOX \"t;a\" MESSAGE \"m\"",
                              "a control GET takes no PICTURE, RANGE or MESSAGE"}));

}  // namespace
}  // namespace quorix
