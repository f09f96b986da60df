// What the compiler says about wrong programs: the gcc form, the position
// of every error, several errors in one run, and the rules a program must
// keep.
#include <gtest/gtest.h>

#include "compiler/source_compiler.h"

namespace quorix {
namespace {

// Holds the compiler to its error reports: their layout, the line and column they name, how it
// carries on after an error, and which programs it must reject. Programs are passed as text to
// compile, which returns the success flag and the diagnostics together, because the two are
// independent: a warning leaves text behind while the flag stays true. The single tests look at
// layout and positions, and the Rules table then gives Rejected one broken program per row.
struct Compiled {
  bool ok;
  std::string diagnostics;
};

Compiled compile(const std::string& source) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  bool ok = compileSource(source, "t.prg", program, diagnostics);
  return {ok, diagnostics};
}

// Compares the complete text, so a follow-up error at ENDIF would fail the test as well. The tab
// fills columns 1 to 8, IF takes 9 and 10, x is at 12 and > at 14, which puts the end of the line
// at column 15.
TEST(Diagnostics, GccFormWithSourceLineAndCaret) {
  Compiled c = compile("x = 1\n\tIF x >\nENDIF\n");
  EXPECT_FALSE(c.ok);
  // The tab counts as 8 columns, in the column number and under the caret.
  EXPECT_EQ(c.diagnostics,
            "t.prg:2:15: error: expected an expression at the end of the line\n"
            "    2 |         IF x >\n"
            "      |               ^\n");
}

// An error must not stop the compiler or spoil the lines after it. The correct second line lies
// between the mistakes to show that compiling resumes, and line numbers 1, 3 and 4 show that no
// line is lost.
TEST(Diagnostics, ThreeErrorsAreAllReported) {
  Compiled c = compile(
      "x = (1\n"
      "? \"fine\"\n"
      "FROB x\n"
      "y = LEN()\n");
  EXPECT_FALSE(c.ok);
  EXPECT_NE(c.diagnostics.find("t.prg:1:7: error: expected ')' before end of line"),
            std::string::npos)
      << c.diagnostics;
  EXPECT_NE(c.diagnostics.find("t.prg:3:1: error: unknown statement 'FROB'"), std::string::npos)
      << c.diagnostics;
  EXPECT_NE(c.diagnostics.find("t.prg:4:9: error: LEN() needs 1 argument"), std::string::npos)
      << c.diagnostics;
}

TEST(Diagnostics, ContinuationLinesReportTheirOwnLine) {
  Compiled c = compile("x = 1 + ;\n    2 + ;\n    \"a\"\n");
  EXPECT_NE(c.diagnostics.find("t.prg:3:5: error: a Character constant cannot stand in a "
                               "Numeric expression"),
            std::string::npos)
      << c.diagnostics;
}

// Too few arguments give a warning, while too many are an error, as the DO p WITH 1, 2 row of the
// Rules table shows. The position is that of the routine's name, column 4, and the message gives
// the name in capitals.
TEST(Diagnostics, WarningsDoNotFailTheCompilation) {
  Compiled c = compile("DO p WITH 1\nPROCEDURE p\nPARAMETERS a, b\n");
  EXPECT_TRUE(c.ok) << c.diagnostics;
  EXPECT_NE(c.diagnostics.find("t.prg:1:4: warning: 'P' takes 2 arguments but is given 1"),
            std::string::npos)
      << c.diagnostics;
}

// Unlike a single statement, the source here carries its own line ends, since many rules concern
// how several lines fit together.
struct Case {
  const char* source;
  const char* message;  // "line:col: error: text"
};

class Rejected : public ::testing::TestWithParam<Case> {};

TEST_P(Rejected, WithItsMessage) {
  Compiled c = compile(GetParam().source);
  EXPECT_FALSE(c.ok);
  EXPECT_NE(c.diagnostics.find(std::string("t.prg:") + GetParam().message), std::string::npos)
      << c.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Rejected,
    ::testing::Values(
        // Blocks that are not closed, or closed by the wrong statement.
        Case{"IF .T.\n? 1\n", "1:1: error: IF without ENDIF"},
        Case{"DO WHILE .T.\n", "1:1: error: DO WHILE without ENDDO"},
        Case{"DO CASE\n", "1:1: error: DO CASE without ENDCASE"},
        Case{"FOR i = 1 TO 2\n", "1:1: error: FOR without NEXT"},
        Case{"DO WHILE .T.\nIF .T.\nENDDO\n", "2:1: error: IF without ENDIF"},
        Case{"IF .T.\nPROCEDURE p\n", "1:1: error: IF without ENDIF"},
        Case{"ENDIF\n", "1:1: error: ENDIF without IF"},
        Case{"ELSE\n", "1:1: error: ELSE without IF"},
        Case{"IF .T.\nELSE\nELSE\nENDIF\n", "3:1: error: a second ELSE for the IF at line 1"},
        Case{"NEXT\n", "1:1: error: NEXT without FOR"},
        Case{"ENDDO\n", "1:1: error: ENDDO without DO WHILE"},
        Case{"CASE .T.\n", "1:1: error: CASE without DO CASE"},
        Case{"DO CASE\n? 1\nENDCASE\n", "2:1: error: only CASE or OTHERWISE may follow DO CASE"},
        Case{"DO CASE\nOTHERWISE\nCASE .T.\nENDCASE\n", "3:1: error: CASE after OTHERWISE"},
        // Loops.
        Case{"EXIT\n", "1:1: error: EXIT outside a loop"},
        Case{"IF .T.\n  LOOP\nENDIF\n", "2:3: error: LOOP outside a loop"},
        Case{"FOR 1 = 1 TO 2\nNEXT\n", "1:5: error: expected the loop variable after FOR"},
        Case{"FOR i = 1, 2\nNEXT\n", "1:10: error: expected TO before ','"},
        // Built-in functions and the program's own routines.
        Case{"x = SUBSTR(\"abc\")\n", "1:17: error: SUBSTR() needs 2 arguments"},
        Case{"x = SUBSTR(\"abc\", 1, 2, 3)\n",
             "1:26: error: SUBSTR() takes at most 3 arguments, not 4"},
        Case{"x = LEN(\"a\", \"b\")\n", "1:12: error: too many arguments: expected ')' before ','"},
        Case{"x = nosuch(1)\n",
             "1:5: error: 'NOSUCH' is neither a built-in function nor a FUNCTION of this file"},
        Case{"x = p()\nPROCEDURE p\n",
             "1:5: error: 'P' is a PROCEDURE and gives no value; call it with DO"},
        Case{"DO p WITH 1, 2\nPROCEDURE p\nPARAMETERS a\n",
             "1:4: error: too many arguments for 'P': it takes 1, not 2"},
        Case{"x = f(1)\nFUNCTION f\nRETURN 1\n",
             "1:5: error: too many arguments for 'F': it takes 0, not 1"},
        Case{"PROCEDURE p\nPROCEDURE p\n", "2:1: error: 'P' is already defined at line 1"},
        Case{"PARAMETERS a, a\n", "1:15: error: parameter 'A' is named twice"},
        // RETURN.
        Case{"FUNCTION f\nRETURN\n", "2:1: error: a FUNCTION must RETURN a value"},
        Case{"PROCEDURE p\nRETURN 1\n", "2:8: error: a PROCEDURE returns no value"},
        Case{"RETURN TO x\n", "1:11: error: expected MASTER after RETURN TO"},
        // ON.
        Case{"ON KEY LABEL F11 DO p\nPROCEDURE p\n",
             "1:14: error: ON KEY needs a function key, F1 to F10, not 'F11'"},
        Case{"ON ERROR DO nowhere\n",
             "1:13: error: ON ERROR DO needs a PROCEDURE or FUNCTION of this file; 'NOWHERE' is "
             "none"},
        Case{"ON ESCAPE DO p\nPROCEDURE p\nPARAMETERS a\n",
             "1:14: error: 'P' takes parameters, which ON ESCAPE cannot pass"},
        // Lexical mistakes and leftovers.
        Case{"? \"abc\n", "1:3: error: string literal is not closed on its line"},
        Case{"x = {13/45/90}\n", "1:5: error: this date is not valid"},
        Case{"x = 1 + \"a\"\n",
             "1:9: error: a Character constant cannot stand in a Numeric expression"},
        Case{"x = 1 2\n", "1:7: error: unexpected '2' at the end of the statement"},
        Case{"QUIT now\n", "1:6: error: unexpected 'now' at the end of the statement"},
        Case{"x = &\n", "1:5: error: the name after '&' must begin with a letter"},
        Case{"+ 1\n", "1:1: error: a statement cannot begin with '+'"},
        Case{"=\n", "1:2: error: expected an expression at the end of the line"},
        Case{"DO &1x\n", "1:5: error: the name after '&' must begin with a letter"},
        Case{"fn = \"x\"\n? &fn(1\n", "2:3: error: expected ')' to end the call before '&fn'"}));

}  // namespace
}  // namespace quorix
