// The event tokens of the input-script notation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/key_notation.h"

namespace quorix {
namespace {

// One step written back as text, so that a case reads as one line.
std::string shown(const ScriptInput& in) {
  // Indexed by the numeric value of ScriptAction, so the names must stand in the order of the
  // enum; an action added there needs its name here, or the lookup reads past the end.
  static const char* const kNames[] = {"key",     "click",   "menu", "button", "close",
                                       "vscroll", "hscroll", "move", "size",   "wait"};
  std::string out = kNames[static_cast<int>(in.action)];
  if (in.isKey()) return out + " " + std::to_string(in.key);
  // The brackets make stray blanks visible in a failed comparison.
  if (in.action == ScriptAction::kButton) return out + " [" + in.text + "]";
  if (in.action == ScriptAction::kClose) return out;
  if (in.action == ScriptAction::kWait) return out + " " + std::to_string(in.first);
  // Click, menu, both scrolls, move and size all carry two numbers and share this form.
  return out + " " + std::to_string(in.first) + "," + std::to_string(in.second);
}

TEST(EventTokens, ReadAmongKeys) {
  struct Case {
    const char* text;
    std::vector<std::string> steps;
  };
  // Token names are read in any letter case, and events keep their place among the keys. A
  // button's text loses its outer blanks but is otherwise taken whole: in "{Button  x,y* }" the
  // comma separates no operands and the star starts no repeat count.
  const Case cases[] = {
      {"a{Click 3,10}b", {"key 97", "click 3,10", "key 98"}},
      {"{click 0, 0}", {"click 0,0"}},
      {"{Menu 2,3}{MENU 1,0}", {"menu 2,3", "menu 1,0"}},
      {"{Button Save as}{Button  x,y* }", {"button [Save as]", "button [x,y*]"}},
      {"{Close}{Enter}", {"close", "key 13"}},
      {"{VScroll 1,5}{HScroll 8,0}{VScroll 4,32767}",
       {"vscroll 1,5", "hscroll 8,0", "vscroll 4,32767"}},
      {"{Move 4,12}{Size 20,60}", {"move 4,12", "size 20,60"}},
      {"{Wait 200}x{wait 0}{Wait 600000}", {"wait 200", "key 120", "wait 0", "wait 600000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<ScriptInput> script;
    std::string error;
    EXPECT_TRUE(parseInputScript(c.text, script, error)) << error;
    std::vector<std::string> steps;
    for (const ScriptInput& in : script) steps.push_back(shown(in));
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(EventTokens, RejectBadOperands) {
  // Several entries sit just past a limit: 600001 is refused where the test above accepts a wait
  // of 600000. Others have too few or too many operands, a button text of blanks only, or no
  // closing brace.
  const char* bad[] = {"{Click 3}",    "{Click a,b}",    "{Click -1,2}", "{Menu 100,1}",
                       "{Close 1}",    "{Button}",       "{Button   }",  "{VScroll 9,0}",
                       "{Size 1,2,3}", "{Move 10000,1}", "{Click 1,2",   "{Wait}",
                       "{Wait 1,2}",   "{Wait -5}",      "{Wait 600001}"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::vector<ScriptInput> script;
    std::string error;
    EXPECT_FALSE(parseInputScript(text, script, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(EventTokens, KeysOnlyNotationRefusesThem) {
  std::vector<int> keys;
  std::string error;
  EXPECT_FALSE(parseKeyNotation("ab{Click 1,1}c", keys, error));
  // Keys read before the refused token stay in the list and 'c' after it is not reached, so a
  // caller must go by the return value and not by whether keys is empty.
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b'}));
  EXPECT_NE(error.find("event"), std::string::npos);
}

}  // namespace
}  // namespace quorix
