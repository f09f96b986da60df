// A listing assembled and printed again gives back the same text.
#include <gtest/gtest.h>

#include "compiler/listing.h"

namespace quorix {
namespace {

// Assembles listing text into program bytes, prints those bytes, and requires the printed text to
// equal the input. Each body in the table is joined to this header, so it must be written just as
// the printer writes it, down to spacing and label names. A second assembly then compares the
// bytes, and a separate test feeds bad lines and checks the diagnostics.
const char* kHeader = "; quorix program listing\n.kind 0xFC18\n";

struct Case {
  const char* name;
  const char* body;
};

// Labels carry word offsets: in the branch case the first statement takes 9 words and the second
// 7, so the next label has to be @L16. The two symbols called NAME are referred to by number, as
// #1 and #2, where COUNT can go by name.
const Case kCases[] = {
    {"constants",
     "  CL_LINE 1 OP_INT -5 OP_LOGIC 1 OP_DATE 2447893 OP_NUM 2.5 OP_NUM 4.0 OP_NUMINLINE 0.25 "
     "STMT 91\n"
     "  END\n"},
    {"strings",
     "  OP_TEXT \"a \\\"quoted\\\" text\\n\" OP_STR \"pool\" OP_STR \"pool\" STMT 91\n"
     "  OP_NAME \"ODD\" OP_NAME \"EVEN\" OP_VARNAME \"X\" STMT 91\n"
     "  OP_TEXT \"caf\\xE9 \\x01\" STMT 91\n  END\n"},
    {"symbols and blocks",
     ".symbol COUNT area=11\n.symbol NAME area=-1 alias=CUST\n.symbol NAME area=11 extra=7\n"
     "  OP_VARSLOT COUNT OP_SLOTREF #1 OP_BLOCK { OP_INT 1 OP_INT 2 OP_ADD } CL_EXPR_LIST 1 STMT "
     "69\n"
     "  CL_PENDING { OP_VARSLOT #2 OP_LOGIC 0 OP_AND } CL_CLEAR_PENDING STMT 91\n  END\n"},
    {"branches and procedures",
     ".procedure FACT @L25 kind=2\n"
     "@L0:\n  CL_LINE 1 OP_INT @L16 OP_LOGIC 0 OP_JUMPFALSE\n"
     "  CL_LINE 2 OP_INT @L0 OP_JUMP\n"
     "@L16:\n  OP_TEXT \"done\" STMT 91\n"
     "  END\n@L25:\n  STMT 78\n"},
    {"raw words", "  WORD 300 WORD 600\n  END\n"},
};

TEST(ListingRoundTrip, PrintsWhatWasAssembled) {
  for (const Case& c : kCases) {
    std::string text = std::string(kHeader) + c.body;
    std::vector<uint8_t> program;
    std::string diagnostics;
    ASSERT_TRUE(assembleListing(text, c.name, program, diagnostics)) << c.name << diagnostics;
    std::string listing;
    ASSERT_TRUE(printListing(program, listing)) << c.name;
    // Not fatal, so after a text difference the byte comparison below still tells whether the
    // program itself changed.
    EXPECT_EQ(listing, text) << c.name;
    // And once more through the bytes: identical files.
    std::vector<uint8_t> again;
    ASSERT_TRUE(assembleListing(listing, c.name, again, diagnostics));
    EXPECT_EQ(again, program) << c.name;
  }
}

TEST(ListingAssembler, ReportsErrorsWithLines) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  // One call must report all three lines, so assembly has to go on after the first error.
  EXPECT_FALSE(assembleListing("  OP_BOGUS\n  OP_INT @nowhere\n  OP_VARSLOT NOPE\n", "t.lst",
                               program, diagnostics));
  EXPECT_NE(diagnostics.find("t.lst:1: error: unknown item 'OP_BOGUS'"), std::string::npos);
  EXPECT_NE(diagnostics.find("t.lst:2: error: undefined label '@nowhere'"), std::string::npos);
  EXPECT_NE(diagnostics.find("t.lst:3: error: unknown symbol 'NOPE'"), std::string::npos);
}

}  // namespace
}  // namespace quorix
