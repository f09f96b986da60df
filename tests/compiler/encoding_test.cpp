// The statement encodings as the listing shows them, and the round trip
// source -> program file -> listing -> program file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "compiler/listing.h"
#include "compiler/source_compiler.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

// Every branch shape: IF with ELSE, DO WHILE with EXIT and LOOP, a CASE
// chain with OTHERWISE, FOR with a step whose sign is known only at run
// time, DO with a reference and a value, a function call in an
// expression, PARAMETERS, and the implicit RETURNs.
const char* kShapes =
    "x = 1\n"
    "IF x > 0\n"
    "  ? \"pos\"\n"
    "ELSE\n"
    "  ? \"neg\"\n"
    "ENDIF\n"
    "DO WHILE x < 9\n"
    "  IF x = 3\n"
    "    EXIT\n"
    "  ENDIF\n"
    "  x = x + 1\n"
    "  LOOP\n"
    "ENDDO\n"
    "DO CASE\n"
    "CASE x = 1\n"
    "  ? 1\n"
    "CASE x = 2\n"
    "  ? 2\n"
    "OTHERWISE\n"
    "  ? 0\n"
    "ENDCASE\n"
    "FOR i = 1 TO 3 STEP x\n"
    "NEXT\n"
    "DO p WITH x, x + 1\n"
    "? f(x)\n"
    "RETURN\n"
    "PROCEDURE p\n"
    "PARAMETERS a, b\n"
    "FUNCTION f\n"
    "PARAMETERS n\n"
    "RETURN n\n";

const char* kShapesListing =
    "; quorix program listing\n"
    ".kind 0xFC18\n"
    ".symbol X area=-1\n"
    ".symbol I area=-1\n"
    ".symbol A area=-1\n"
    ".symbol B area=-1\n"
    ".symbol N area=-1\n"
    ".procedure F @L362 kind=2\n"
    ".procedure P @L336 kind=1\n"
    "  CL_LINE 1 OP_STR \"SHAPES\" CL_MODULE\n"
    "  CL_LINE 1 OP_SLOTREF X OP_INT 1 OP_OPTION1 1 STMT 70\n"
    "  CL_LINE 2 OP_INT @L54 OP_VARSLOT X OP_INT 0 OP_NGT OP_JUMPFALSE\n"
    "  CL_LINE 3 STMT 134\n"
    "  CL_LINE 3 OP_BLOCK { OP_STR \"pos\" } CL_EXPR_LIST 1 STMT 69\n"
    "  CL_LINE 4 OP_INT @L71 OP_JUMP\n"
    "@L54:\n"
    "  CL_LINE 5 STMT 134\n"
    "  CL_LINE 5 OP_BLOCK { OP_STR \"neg\" } CL_EXPR_LIST 1 STMT 69\n"
    "@L71:\n"
    "  CL_LINE 7 OP_INT @L130 OP_VARSLOT X OP_INT 9 OP_NLT OP_JUMPFALSE\n"
    "  CL_LINE 8 OP_INT @L102 OP_VARSLOT X OP_INT 3 OP_NEQ OP_JUMPFALSE\n"
    "  CL_LINE 9 OP_INT @L130 OP_JUMP\n"
    "@L102:\n"
    "  CL_LINE 11 OP_SLOTREF X OP_VARSLOT X OP_INT 1 OP_ADD OP_OPTION1 1 STMT 70\n"
    "  CL_LINE 12 OP_INT @L71 OP_JUMP\n"
    "  CL_LINE 13 OP_INT @L71 OP_JUMP\n"
    "@L130:\n"
    "  CL_LINE 15 OP_INT @L166 OP_VARSLOT X OP_INT 1 OP_NEQ OP_JUMPFALSE\n"
    "  CL_LINE 16 STMT 134\n"
    "  CL_LINE 16 OP_BLOCK { OP_INT 1 } CL_EXPR_LIST 1 STMT 69\n"
    "  CL_LINE 17 OP_INT @L219 OP_JUMP\n"
    "@L166:\n"
    "  CL_LINE 17 OP_INT @L202 OP_VARSLOT X OP_INT 2 OP_NEQ OP_JUMPFALSE\n"
    "  CL_LINE 18 STMT 134\n"
    "  CL_LINE 18 OP_BLOCK { OP_INT 2 } CL_EXPR_LIST 1 STMT 69\n"
    "  CL_LINE 19 OP_INT @L219 OP_JUMP\n"
    "@L202:\n"
    "  CL_LINE 20 STMT 134\n"
    "  CL_LINE 20 OP_BLOCK { OP_INT 0 } CL_EXPR_LIST 1 STMT 69\n"
    "@L219:\n"
    "  CL_LINE 22 OP_SLOTREF I OP_INT 1 OP_OPTION1 1 STMT 70\n"
    "@L230:\n"
    "  CL_LINE 22 OP_INT @L281 OP_VARSLOT X OP_INT 0 OP_NGE OP_VARSLOT I OP_INT 3 OP_NLE OP_AND "
    "OP_VARSLOT X OP_INT 0 OP_NLT OP_VARSLOT I OP_INT 3 OP_NGE OP_AND OP_OR OP_JUMPFALSE\n"
    "  CL_LINE 23 OP_SLOTREF I OP_VARSLOT I OP_VARSLOT X OP_PLUS OP_OPTION1 1 STMT 70\n"
    "  CL_LINE 23 OP_INT @L230 OP_JUMP\n"
    "@L281:\n"
    "  CL_LINE 24 OP_SLOTREF X CL_REFERENCE OP_VARSLOT X OP_INT 1 OP_ADD CL_OPTION3 1 OP_STR \"P\" "
    "CL_LOOKUP_ROUTINE CL_ARGCOUNT 2 STMT 117\n"
    "  CL_LINE 25 STMT 134\n"
    "  CL_LINE 25 OP_BLOCK { OP_VARSLOT X CL_OPTION3 2 OP_STR \"F\" CL_LOOKUP_ROUTINE CL_ARGCOUNT "
    "1 CL_CALL_FUNCTION } CL_EXPR_LIST 1 STMT 69\n"
    "  CL_LINE 26 STMT 78\n"
    "  CL_LINE 27 STMT 78\n"
    "@L336:\n"
    "  CL_LINE 27 OP_STR \"P\" CL_MODULE\n"
    "  CL_LINE 28 OP_SLOTREF B STMT 123\n"
    "  CL_LINE 28 OP_SLOTREF A STMT 123\n"
    "  CL_LINE 29 STMT 78\n"
    "@L362:\n"
    "  CL_LINE 29 OP_STR \"F\" CL_MODULE\n"
    "  CL_LINE 30 OP_SLOTREF N STMT 123\n"
    "  CL_LINE 31 OP_VARSLOT N STMT 78\n"
    "  CL_LINE 31 OP_LOGIC 0 STMT 78\n"
    "  END\n";

// Binary mode prevents line-end translation, and istreambuf_iterator skips no white space, so
// files compare byte for byte. A file that cannot be opened reads as an empty string; the test
// therefore checks the exit status of the commands first.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Encoding, ListingShowsTheBranchShapes) {
  const std::string dir = test::makeTempDir();
  // The base name matters: it returns in capitals as the module name "SHAPES" in the expected
  // listing.
  test::writeText(dir + "/shapes.prg", kShapes);
  const std::string quorixc = test::binDir() + "/quorixc";
  test::ProcessResult compiled =
      test::runProcess({quorixc, dir + "/shapes.prg", "-o", dir + "/shapes.fst"});
  // Stops the test here on failure, because the later steps need the program file this one writes.
  ASSERT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_EQ(compiled.err, "");
  test::ProcessResult listed = test::runProcess({quorixc, "--list", dir + "/shapes.fst"});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, kShapesListing);

  // The listing builds the very same program again.
  test::writeText(dir + "/shapes.lst", listed.out);
  test::ProcessResult assembled =
      test::runProcess({quorixc, "--asm", dir + "/shapes.lst", "-o", dir + "/again.fst"});
  ASSERT_EQ(assembled.status, 0) << assembled.err;
  // The second file has another name, so equal bytes also show that the output name leaves no
  // trace in the program.
  EXPECT_EQ(readBytes(dir + "/again.fst"), readBytes(dir + "/shapes.fst"));
}

// Uses EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one. The source name is fixed, so a difference between two results must come from
// their sources.
std::vector<uint8_t> compiled(const std::string& source) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  EXPECT_TRUE(compileSource(source, "same.prg", program, diagnostics)) << diagnostics;
  EXPECT_EQ(diagnostics, "");
  return program;
}

// Keywords in any case and cut to four letters, comments of every kind and
// continued lines compile to the same program as the plain text.
TEST(Encoding, SpellingsOfOneProgramGiveOneProgram) {
  // The empty second line is needed. Programs record line numbers, and the other spelling spreads
  // its first statement over two lines; without the gap, statements from DO WHILE on would carry
  // different numbers.
  const std::string plain =
      "x = 1 + 2\n"
      "\n"
      "DO WHILE x < 5\n"
      "  x = x + 1\n"
      "ENDDO\n"
      "DO CASE\n"
      "CASE x = 5\n"
      "OTHERWISE\n"
      "ENDCASE\n"
      "DO p WITH x\n"
      "RETURN\n"
      "PROCEDURE p\n"
      "PARAMETERS a\n"
      "RETURN\n";
  const std::string spelled =
      "x = 1 + ;\n"
      "  2 && the sum\n"
      "do whil x < 5\n"
      "  x = x + 1  && one more\n"
      "endd the loop's end is a comment too\n"
      "Do Case\n"
      "case x = 5\n"
      "othe\n"
      "endc\n"
      "do P with X\n"
      "retu\n"
      "proc p\n"
      "para a\n"
      "RETURN\n"
      "* a comment line\n"
      "NOTE and another, it's fine\n"
      "   && and one more\n";
  EXPECT_EQ(compiled(spelled), compiled(plain));
}

// Integers and doubles follow the run-time compiler's literal rule.
TEST(Encoding, NumberLiteralsFollowTheIntegerRule) {
  // The decimals as written count, not just the value: 5.0 becomes an integer item but 5.00 a
  // double. The other pair sits on the upper limit, where 31999 is still an integer and 32000 no
  // longer is.
  std::vector<uint8_t> program = compiled("x = 5.0\ny = 5.00\nz = 31999\nw = 32000\n");
  std::string listing;
  ASSERT_TRUE(printListing(program, listing));
  // The blank at the end of the searched text keeps a longer number, such as 50, from matching.
  EXPECT_NE(listing.find("OP_SLOTREF X OP_INT 5 "), std::string::npos) << listing;
  EXPECT_NE(listing.find("OP_SLOTREF Y OP_NUM 5.0 "), std::string::npos) << listing;
  EXPECT_NE(listing.find("OP_SLOTREF Z OP_INT 31999 "), std::string::npos) << listing;
  EXPECT_NE(listing.find("OP_SLOTREF W OP_NUM 32000.0 "), std::string::npos) << listing;
}

}  // namespace
}  // namespace quorix
