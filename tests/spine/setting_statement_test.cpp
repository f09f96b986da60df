// The SET option statement and SET DELIMITERS TO as handlers: the GET
// delimiter word, which no function shows, and the colour reduction of a
// display without colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/instruction_set.h"
#include "host/wiring.h"
#include "statements/statement_context.h"
#include "ui/console_colors.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kDelimiterWord = 7;

class SettingStatement : public ::testing::Test {
 protected:
  void SetUp() override { wireRuntime(rt, statements); }
  void TearDown() override {
    setColorDisplay(true);
    resetDefaultColors();
    unwireRuntime();
  }

  void setDelimiters(int option, const char* text) {
    rt.regs.option1 = static_cast<int16_t>(option);
    if (text) pushString(rt.stack, text);
    statementHandler(kStmtSetDelimiters)(rt);
    EXPECT_TRUE(rt.stack.empty());
  }

  void setColorText(const char* text) {
    std::snprintf(rt.regs.text2, sizeof rt.regs.text2, "%s", text);
    rt.regs.option1 = -2;
    pushInteger(rt.stack, 5);
    statementHandler(kStmtSetOption)(rt);
  }

  int delimiters() const { return static_cast<uint16_t>(settingWord(statements, kDelimiterWord)); }

  std::unique_ptr<Runtime> runtime_ = std::make_unique<Runtime>();
  Runtime& rt = *runtime_;
  StatementContext statements;
};

struct DelimiterCase {
  int option;
  const char* text;
  int opening, closing;
};

TEST_F(SettingStatement, DelimitersComeFromTheTextOrTheDefault) {
  const DelimiterCase cases[] = {
      {2, "[]", '[', ']'},    {2, "<>x", '<', '>'}, {2, "|", '|', '|'},
      {2, "", '|', '|'},  // an empty text changes nothing
      {0, nullptr, ':', ':'}, {2, "()", '(', ')'},  {1, nullptr, ':', ':'},
  };
  for (const DelimiterCase& c : cases) {
    setDelimiters(c.option, c.text);
    EXPECT_EQ(delimiters(), c.opening | (c.closing << 8)) << c.option << " " << c.text;
  }
}

TEST_F(SettingStatement, AMonochromeDisplayShowsColoursAsBlackOrWhite) {
  setColorDisplay(false);
  setColorText("W+/B, N/W");
  EXPECT_EQ(colorSlots().colorStandard, 0xF0);  // a light foreground: black on white
  EXPECT_EQ(colorSlots().colorSay, 0xF0);
  EXPECT_EQ(colorSlots().colorEnhanced, 0x0F);  // a dark one: white on black
  EXPECT_EQ(colorSlots().colorEnhanced2, 0x0F);
  EXPECT_EQ(colorSlots().colorEnhanced3, 0x0F);
  setColorText("B/W");
  EXPECT_EQ(colorSlots().colorSay, 0x0F);
  setColorDisplay(true);
  setColorText("B/W");
  EXPECT_EQ(colorSlots().colorSay, 0x71);
}

}  // namespace
}  // namespace quorix
