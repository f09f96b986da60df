// The SET words: the setting number and value each compiles to, the SET
// words with operands of their own, and the words of older programs that
// compile to nothing with a warning.
#include <gtest/gtest.h>

#include <vector>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

class SetWord : public ::testing::TestWithParam<Encoding> {};

TEST_P(SetWord, CompilesToItsSetting) {
  std::string diagnostics;
  // The items must match in full and without any warning, which sets these words apart from the
  // ignored ones further down.
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
  EXPECT_EQ(diagnostics, "");
}

// A switch puts 1 for ON or 0 for OFF in option word 1 and its setting number on the stack for
// opcode 147. SET TALK OFF is thus option 0 and number 3. A shortened word must give the same
// number as the full one, as SCOR and SCOREBOARD both give 33.
INSTANTIATE_TEST_SUITE_P(
    Switches, SetWord,
    ::testing::Values(Encoding{"SET TALK OFF", "OP_OPTION1 0 OP_INT 3 STMT 147"},
                      Encoding{"SET PROGRESS ON", "OP_OPTION1 1 OP_INT 13 STMT 147"},
                      Encoding{"SET SAFETY OFF", "OP_OPTION1 0 OP_INT 14 STMT 147"},
                      Encoding{"SET HEADING ON", "OP_OPTION1 1 OP_INT 15 STMT 147"},
                      Encoding{"SET ECHO ON", "OP_OPTION1 1 OP_INT 19 STMT 147"},
                      Encoding{"SET PRINTFLAG ON", "OP_OPTION1 1 OP_INT 20 STMT 147"},
                      Encoding{"SET STATUS ON", "OP_OPTION1 1 OP_INT 21 STMT 147"},
                      Encoding{"SET FIELDS OFF", "OP_OPTION1 0 OP_INT 23 STMT 147"},
                      Encoding{"SET SCOREBOARD OFF", "OP_OPTION1 0 OP_INT 33 STMT 147"},
                      Encoding{"SET INTENSITY OFF", "OP_OPTION1 0 OP_INT 34 STMT 147"},
                      Encoding{"SET NEAR ON", "OP_OPTION1 1 OP_INT 39 STMT 147"},
                      Encoding{"SET FRAME OFF", "OP_OPTION1 0 OP_INT 44 STMT 147"},
                      Encoding{"SET ADVISE OFF", "OP_OPTION1 0 OP_INT 45 STMT 147"},
                      Encoding{"SET MENU ON", "OP_OPTION1 1 OP_INT 46 STMT 147"},
                      Encoding{"SET IBMFONT ON", "OP_OPTION1 1 OP_INT 48 STMT 147"},
                      Encoding{"SET PICTURES OFF", "OP_OPTION1 0 OP_INT 52 STMT 147"},
                      Encoding{"SET DELIMITERS ON", "OP_OPTION1 1 OP_INT 6 STMT 147"},
                      // Four letters are enough, as for every keyword.
                      Encoding{"SET SCOR ON", "OP_OPTION1 1 OP_INT 33 STMT 147"},
                      Encoding{"SET INTE ON", "OP_OPTION1 1 OP_INT 34 STMT 147"},
                      Encoding{"SET PRINTER OFF", "OP_OPTION1 0 OP_INT 35 STMT 147"}));

// The value is an expression, so it goes on the stack and CL_POP_OPTION1 moves it to option word 1
// before the setting number is pushed. SET MARGIN TO 5 pushes 5, pops it into the option word and
// then pushes 1, the number of the setting.
INSTANTIATE_TEST_SUITE_P(
    Values, SetWord,
    ::testing::Values(
        Encoding{"SET OPENMODE TO 1", "OP_INT 1 CL_POP_OPTION1 OP_INT 0 STMT 147"},
        Encoding{"SET MARGIN TO 5", "OP_INT 5 CL_POP_OPTION1 OP_INT 1 STMT 147"},
        Encoding{"SET PAGENO TO 3", "OP_INT 3 CL_POP_OPTION1 OP_INT 4 STMT 147"},
        Encoding{"SET TOPMARGIN TO 2", "OP_INT 2 CL_POP_OPTION1 OP_INT 8 STMT 147"},
        Encoding{"SET STYLE TO 2", "OP_INT 2 CL_POP_OPTION1 OP_INT 41 STMT 147"},
        Encoding{"SET EVENTMASK TO 31", "OP_INT 31 CL_POP_OPTION1 OP_INT 47 STMT 147"},
        Encoding{"SET TYPEAHEAD TO 40", "OP_INT 40 CL_POP_OPTION1 OP_INT 50 STMT 147"},
        Encoding{"SET COLOR SAY TO 30", "OP_INT 30 CL_POP_OPTION1 OP_INT 9 STMT 147"},
        Encoding{"SET COLOR ENHANCED TO 7", "OP_INT 7 CL_POP_OPTION1 OP_INT 10 STMT 147"},
        Encoding{"SET COLOR STANDARD TO 7", "OP_INT 7 CL_POP_OPTION1 OP_INT 11 STMT 147"},
        Encoding{"SET COLOR ENHANCED3 TO 7", "OP_INT 7 CL_POP_OPTION1 OP_INT 37 STMT 147"},
        Encoding{"SET COLOR ENHANCED2 TO 7", "OP_INT 7 CL_POP_OPTION1 OP_INT 38 STMT 147"}));

// The colors after SET COLOR TO may stand without quotes: the blanks at both ends and a && comment
// are cut off, and the blank inside "GR+/N, N/W" stays. A quoted text gives its contents, and
// parentheses make it an expression. Option word 1 is -2 for all of these. SET PRINTER changes its
// variant from 18 to 21 when a name follows, while SET HELP keeps 43 and passes an empty name.
INSTANTIATE_TEST_SUITE_P(
    WithOperands, SetWord,
    ::testing::Values(
        Encoding{"SET COLOR TO", "OP_OPTION1 1 OP_OPTION2 0 CL_OPTION3 0 OP_INT 5 STMT 147"},
        Encoding{"SET COLOR TO  GR+/N, N/W ",
                 "OP_STR \"GR+/N, N/W\" CL_TEXT2 OP_OPTION1 -2 OP_INT 5 STMT 147"},
        Encoding{"SET COLOR TO W+/B && white on blue",
                 "OP_STR \"W+/B\" CL_TEXT2 OP_OPTION1 -2 OP_INT 5 STMT 147"},
        Encoding{"SET COLOR TO 'W/B'", "OP_STR \"W/B\" CL_TEXT2 OP_OPTION1 -2 OP_INT 5 STMT 147"},
        Encoding{"SET COLOR TO (c)", "OP_VARSLOT C CL_TEXT2 OP_OPTION1 -2 OP_INT 5 STMT 147"},
        Encoding{"SET DELIMITERS TO", "OP_OPTION1 0 STMT 109"},
        Encoding{"SET DELIMITERS TO DEFAULT", "OP_OPTION1 1 STMT 109"},
        Encoding{"SET DELIMITERS TO '[]'", "OP_STR \"[]\" OP_OPTION1 2 STMT 109"},
        Encoding{"SET FORMAT TO", "OP_OPTION1 14 STMT 165"},
        Encoding{"SET MESSAGE TO", "OP_OPTION1 20 STMT 165"},
        Encoding{"SET MESSAGE TO 'Ready'", "OP_STR \"Ready\" OP_OPTION1 20 OP_OPTION2 1 STMT 165"},
        Encoding{"SET MESSAGE TO 24", "OP_INT 24 OP_OPTION1 20 OP_OPTION2 1 STMT 165"},
        Encoding{"SET PRINTER TO", "OP_OPTION1 18 STMT 165"},
        Encoding{"SET PRINTER TO LPT2", "OP_STR \"LPT2\" OP_OPTION1 21 STMT 165"},
        Encoding{"SET HELP TO", "OP_STR \"\" CL_FILE_RAW OP_OPTION1 43 STMT 165"},
        Encoding{"SET HELP TO app.hlp", "OP_STR \"app.hlp\" CL_FILE_RAW OP_OPTION1 43 STMT 165"}));

// SET FORMAT TO a routine of the file: its entry point, as ON KEY ... DO.
TEST(SetFormat, NamesARoutineOfTheFile) {
  std::string diagnostics;
  EXPECT_EQ(itemsOf("SET FORMAT TO screen\nPROCEDURE screen\nRETURN", diagnostics),
            "CL_OPTION3 1 OP_STR \"SCREEN\" CL_LOOKUP_ROUTINE OP_OPTION1 14 OP_OPTION2 1 STMT 165")
      << diagnostics;
}

class IgnoredWord : public ::testing::TestWithParam<const char*> {};

TEST_P(IgnoredWord, CompilesToNothingWithAWarning) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  // Compiled here first because itemsOf returns an empty text for a failed compile as well. Once
  // this passes, the empty items below mean that no code was made.
  ASSERT_TRUE(compileSource(std::string(GetParam()) + "\n", "t.prg", program, diagnostics));
  EXPECT_EQ(itemsOf(GetParam(), diagnostics), "");
  EXPECT_NE(diagnostics.find("t.prg:1:5: warning: SET "), std::string::npos) << diagnostics;
  EXPECT_NE(diagnostics.find("means nothing in this runtime; it is left out"), std::string::npos)
      << diagnostics;
  // The text may hold warnings but no error, since older programs must still compile.
  EXPECT_EQ(diagnostics.find("error"), std::string::npos) << diagnostics;
}

// COLOR and HELP are here only in their ON and OFF forms; with TO they compile to real statements.
// Operands are dropped with the word, as in SET FUNCTION 2 TO 'DIR;'.
INSTANTIATE_TEST_SUITE_P(OlderPrograms, IgnoredWord,
                         ::testing::Values("SET CLOCK TO 1, 70", "SET ESCAPE OFF",
                                           "SET EXCLUSIVE ON", "SET FUNCTION 2 TO 'DIR;'",
                                           "SET DEBUG ON", "SET COLOR ON", "SET HELP OFF",
                                           "SET ODOMETER TO 10", "SET HOURS TO 24"));

}  // namespace
}  // namespace quorix
