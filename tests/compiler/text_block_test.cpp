// The lines of a TEXT block become print statements whose literals, joined,
// give each line back exactly, however long it is and whatever quotes it
// holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/source_text.h"

namespace quorix {
namespace {

// The text a print statement of a TEXT line prints, and whether it starts
// a new line; fails the test when the statement is not "?"/"??" of one
// literal.
std::string printedText(const std::string& statement, bool& newLine) {
  newLine = statement.rfind("? ", 0) == 0;
  const size_t open = newLine ? 2 : 3;
  EXPECT_TRUE(newLine || statement.rfind("?? ", 0) == 0) << statement;
  EXPECT_GE(statement.size(), open + 2) << statement;
  if (statement.size() < open + 2) return {};
  const char opener = statement[open];
  const char closer = opener == '[' ? ']' : opener;
  EXPECT_TRUE(opener == '"' || opener == '\'' || opener == '[') << statement;
  EXPECT_EQ(statement.back(), closer) << statement;
  std::string text = statement.substr(open + 1, statement.size() - open - 2);
  EXPECT_EQ(text.find(closer), std::string::npos) << statement;
  EXPECT_LE(text.size(), 250u) << statement;
  return text;
}

std::vector<std::string> statementTexts(const std::string& source) {
  std::vector<std::string> out;
  const SourceText text(source);
  for (const LogicalLine& l : text.statements()) out.push_back(l.text);
  return out;
}

TEST(TextBlock, LongLinesWithEveryDelimiterComeBackWhole) {
  std::string line;
  for (int i = 0; i < 40; ++i) line += "say \"hi\" it's [x] ";
  line += std::string(300, 'z');
  const std::vector<std::string> statements =
      statementTexts("TEXT\n" + line + "\nshort\nENDTEXT\n");
  std::vector<std::string> lines;
  for (const std::string& s : statements) {
    bool newLine = false;
    const std::string text = printedText(s, newLine);
    if (newLine) lines.emplace_back();
    ASSERT_FALSE(lines.empty()) << "the first statement must start a line: " << s;
    lines.back() += text;
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], line);
  EXPECT_EQ(lines[1], "short");
}

TEST(TextBlock, OnlyLinesOfTheWordsAloneOpenAndCloseIt) {
  struct Case {
    const char* source;
    std::vector<std::string> statements;
  };
  const Case cases[] = {
      {"TEXT\nENDTEXTS\nEND\nendt  && done\n? 1\n", {"? \"ENDTEXTS\"", "? \"END\"", "? 1"}},
      {"text = 5\nTEXT TO x\nENDTEXT\n", {"text = 5", "TEXT TO x", "ENDTEXT"}},
      // No ENDTEXT: the lines are statements, and TEXT is refused there.
      {"TEXT\n? 2\n", {"TEXT", "? 2"}},
      {"TEXT\n\nENDTEXT\n", {"? \"\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(statementTexts(c.source), c.statements) << c.source;
}

}  // namespace
}  // namespace quorix
