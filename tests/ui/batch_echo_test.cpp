// The batch echo: what a sequence of console operations prints on stdout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/batch_echo.h"
#include "ui/code_page.h"
#include "ui/console_record.h"

namespace quorix {
namespace {

// Each step is text with control characters written at the cursor, a
// cursor move ("@row,col"), or a clear ("CLS").
std::string echoOf(const std::vector<std::string>& steps, bool outputOn = true) {
  // The grid has 30 rows of 100 columns, but the client size shows 25 rows of 82: 82 * 8 plus the
  // margin of 4 gives 660 pixels. The visible rows decide when a line feed scrolls.
  ConsoleRecord record;
  initConsoleRecord(record, kKindConsole, 30, 100, 8, 16, 0x07);
  setClientSize(record, 82 * 8 + 4, 25 * 16 + 4);
  BatchEcho echo;
  // The record keeps a plain pointer to the local echo, so both are used only within this
  // function.
  record.view = &echo;
  ConsoleOutput out{0x07, outputOn};
  for (const std::string& step : steps) {
    int row = 0, col = 0;
    if (step == "CLS") {
      clearConsole(record, 0x07);
    } else if (step.size() > 1 && step[0] == '@' &&
               std::sscanf(step.c_str(), "@%d,%d", &row, &col) == 2) {
      // Reached only when both numbers were read; a step such as "@home" is written as text
      // instead.
      setCursor(record, row, col);
    } else {
      writeText(record, out, step.data(), static_cast<int>(step.size()));
    }
  }
  // Ends a line still open, which is where the last "\n" of "abcdef\n" comes from, so it has to
  // run before the text is read. With nothing written it adds nothing.
  echo.finish();
  return echo.text();
}

// The echo turns cursor positions into a stream. Moving from row 2 to row 4 gives one line break,
// not two. On the same row the gap is filled: "ab" at column 2 ends at 4, so "cd" at 10 gets six
// spaces.
TEST(BatchEcho, TeletypeRules) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::string expected;
  };
  const Case cases[] = {
      {"? statements", {"\r\nHello", "\r\nWorld"}, "\nHello\nWorld\n"},
      {"?? continues the line", {"abc", "def"}, "abcdef\n"},
      {"lone CR then overwrite starts a new line", {"abc\rxyz"}, "abc\nxyz\n"},
      {"CR LF is one line end", {"a\r\n\r\nb"}, "a\n\nb\n"},
      {"bell prints nothing", {"a\ab"}, "ab\n"},
      {"positioned text on a new row", {"@2,5", "Name", "@4,0", "Age"}, "     Name\nAge\n"},
      {"same row further right is padded", {"@3,2", "ab", "@3,10", "cd"}, "  ab      cd\n"},
      {"same row to the left breaks the line",
       {"@3,10", "cd", "@3,2", "ab"},
       "          cd\n  ab\n"},
      {"clear ends the line", {"abc", "CLS", "def"}, "abc\ndef\n"},
      {"text past the grid edge is still echoed",
       {"@0,95", "0123456789"},
       std::string(95, ' ') + "0123456789\n"},
      {"nothing written prints nothing", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(echoOf(c.steps), c.expected);
  }
}

TEST(BatchEcho, ScrollingKeepsTheLineBreaks) {
  std::vector<std::string> steps;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    steps.push_back("\r\nline " + std::to_string(i));
    expected += "\nline " + std::to_string(i);
  }
  EXPECT_EQ(echoOf(steps), expected + "\n");
}

TEST(BatchEcho, OutputSwitchOffPrintsNothing) {
  EXPECT_EQ(echoOf({"hidden\r\n", "@3,3", "more"}, false), "");
}

TEST(BatchEcho, CodePageToUtf8) {
  // The same character comes from different bytes: E9 gives é here, while 82 gives it under the
  // OEM page below.
  setOemCodePage(false);
  EXPECT_EQ(echoOf({"caf\xE9 \x80 \x01"}), "caf\u00E9 \u20AC \u2401\n");
  setOemCodePage(true);
  EXPECT_EQ(echoOf({"\xC9\xCD\xBB \x82 \x01"}), "\u2554\u2550\u2557 \u00E9 \u263A\n");
  // The code page is shared by the whole process, so it is put back for the tests that run after
  // this one.
  setOemCodePage(false);
}

}  // namespace
}  // namespace quorix
