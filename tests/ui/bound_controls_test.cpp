// The control records of a console window without a display: identifiers
// of bound controls and radio buttons, the geometry made from cells, what
// a command does to each kind and what releasing the bound controls
// assigns.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/console_record.h"
#include "ui/control_identifiers.h"
#include "ui/controls.h"

namespace quorix {
namespace {

// Logs every assignment a control makes.
class LoggingBinding : public ControlBinding {
 public:
  // Holds a reference, so several controls can share one log and the order of assignments across
  // them stays visible.
  explicit LoggingBinding(std::vector<std::string>& log) : log_(log) {}
  void assignLogical(bool value) override { log_.push_back(value ? ".T." : ".F."); }
  // Text is logged in quotes and a logical value without, so the two kinds cannot be confused.
  void assignText(const std::string& value) override { log_.push_back("\"" + value + "\""); }

 private:
  std::vector<std::string>& log_;
};

// The client size is exactly the margin of 4 plus 80 columns and 25 rows, so the whole grid is
// visible and row limits fall at row 24.
ConsoleRecord window() {
  ConsoleRecord record;
  initConsoleRecord(record, kKindConsole, 25, 80, 8, 16, 0x07);
  setClientSize(record, 4 + 80 * 8, 4 + 25 * 16);
  return record;
}

// Lists the objects in the order the record keeps them, and lets each one's hook describe it.
std::string describeAll(const ConsoleRecord& record) {
  std::string out;
  for (const DrawObject& o : record.objects) out += (out.empty() ? "" : "; ") + o.hook->describe(o);
  return out;
}

// All bound identifiers are collected before the first button is tested, because a button of an
// early group could also collide with the control of a later one.
TEST(ControlIdentifiers, NoBoundControlSharesAnIdentifierWithARadioButton) {
  std::set<int> bound;
  for (int g = 0; g <= kRadioGroupsMax; ++g) bound.insert(boundControlId(g));
  for (int g = 0; g <= kRadioGroupsMax; ++g)
    for (int i = 1; i <= kRadioButtonsPerGroup; ++i) {
      const int id = radioButtonId(g, i);
      EXPECT_EQ(bound.count(id), 0u) << "GET " << g << " button " << i;
      EXPECT_TRUE(isBoundControlId(id));
      // Identifiers have to fit in 16 bits.
      EXPECT_LE(id, 0xFFFF);
    }
}

// Control 101 has identifier 1200 + 101 = 1301. The first radio button of a group uses the group's
// own identifier, 1200 here, and the further ones are numbered from 20001, so the ranges stay
// apart.
TEST(ControlIdentifiers, ACheckBoxOfGet101IsNotTakenForTheSecondRadioButtonOfGet0) {
  ConsoleRecord record = window();
  std::vector<std::string> log;
  auto radio = std::make_shared<LoggingBinding>(log);
  addRadioGroup(record, 0, radioGroupSpecs(record, 1, 1, "A;B", true), radio, 0);
  ControlSpec check = checkBoxSpec(record, 5, 1, "Agree");
  check.id = boundControlId(101);
  addBoundControl(record, check, std::make_shared<LoggingBinding>(log));
  ASSERT_TRUE(controlCommand(record, boundControlId(101)));
  // A single entry shows that the command reached the check box and that the radio group assigned
  // nothing.
  EXPECT_EQ(log, std::vector<std::string>{".T."});
  EXPECT_EQ(describeAll(record),
            "radio #1200 \"A\" 12,20 32x18 checked; radio #20001 \"B\" 12,36 32x18 unchecked; "
            "check #1301 \"Agree\" 12,84 64x18 checked");
}

TEST(Controls, RadioGroupChecksTheClickedButtonAndAssignsItsText) {
  ConsoleRecord record = window();
  std::vector<std::string> log;
  // The variable holds Green: its button starts checked.
  addRadioGroup(record, 3, radioGroupSpecs(record, 2, 10, "Red;Green;Blue", false),
                std::make_shared<LoggingBinding>(log), 1);
  // Positions are in pixels: column 10 is 4 + 10 * 8 = 84. "Red" takes 3 + 3 columns and 4 more
  // separate it from "Green", which starts at column 20, or 164.
  EXPECT_EQ(describeAll(record),
            "radio #1203 \"Red\" 84,36 48x18 unchecked; radio #20301 \"Green\" 164,36 64x18 "
            "checked; radio #20302 \"Blue\" 260,36 56x18 unchecked");
  // Buttons count from 0, so number 2 is "Blue". Checking it clears "Green", and only the new text
  // is assigned.
  ASSERT_TRUE(controlCommand(record, radioButtonId(3, 2)));
  EXPECT_EQ(log, std::vector<std::string>{"\"Blue\""});
  EXPECT_EQ(describeAll(record),
            "radio #1203 \"Red\" 84,36 48x18 unchecked; radio #20301 \"Green\" 164,36 64x18 "
            "unchecked; radio #20302 \"Blue\" 260,36 56x18 checked");
  // The group has buttons 0 to 2, so no control answers to number 3 and the command is reported as
  // not handled.
  EXPECT_FALSE(controlCommand(record, radioButtonId(3, 3)));
}

TEST(Controls, RadioGroupAcrossWrapsPastTheVisibleColumnsLessFive) {
  ConsoleRecord record = window();
  const std::vector<ControlSpec> specs = radioGroupSpecs(record, 0, 60, "Alpha;Beta;Gamma", false);
  ASSERT_EQ(specs.size(), 3u);
  // Each button's text and 3 columns, then 4 columns apart: Beta starts
  // at 72; the next would start at 83, past 75, so Gamma wraps.
  EXPECT_EQ(specs[1].x, 4 + 72 * 8);
  EXPECT_EQ(specs[1].y, 4);
  // A wrapped button returns to the group's own column, 60, one row of 16 pixels lower.
  EXPECT_EQ(specs[2].x, 4 + 60 * 8);
  EXPECT_EQ(specs[2].y, 4 + 16);
}

TEST(Controls, ListBoxNeedsTwoPiecesIsSortedAndSizedFromItsLongestItem) {
  ConsoleRecord record = window();
  ControlSpec spec;
  // The first piece is the title, so a single piece would leave a list without items.
  EXPECT_FALSE(listBoxSpec(record, 1, 1, {"Only"}, spec));
  // The strings are split at semicolons and joined into one sequence: "Colours" becomes the title,
  // and the other three are sorted together although they come from two strings.
  ASSERT_TRUE(listBoxSpec(record, 30, 2, {"Colours;Red;Green", "Blue"}, spec));
  EXPECT_EQ(spec.text, "Colours");
  EXPECT_EQ(spec.items, (std::vector<std::string>{"Blue", "Green", "Red"}));
  EXPECT_EQ(spec.width, (7 + 2) * 8);  // the title + 2 is wider than Green + 3
  EXPECT_EQ(spec.height, 11 * 16);
  EXPECT_EQ(spec.y, 4 + 24 * 16);  // the row limited to the visible rows
}

TEST(Controls, CheckBoxTogglesAndReleaseAssignsRadioAndListThenFreesThem) {
  ConsoleRecord record = window();
  std::vector<std::string> log;
  addPushButton(record, 20, 1, "Done");
  ControlSpec check = checkBoxSpec(record, 1, 1, "Agree");
  check.id = boundControlId(0);
  addBoundControl(record, check, std::make_shared<LoggingBinding>(log));
  // Two clicks log .T. and then .F.; the release below adds nothing more for the check box.
  controlCommand(record, boundControlId(0));
  controlCommand(record, boundControlId(0));
  addRadioGroup(record, 1, radioGroupSpecs(record, 3, 1, "Yes;No", true),
                std::make_shared<LoggingBinding>(log), 1);
  ControlSpec list;
  // The leading semicolon gives an empty title. Sorting turns b, a into a, b, so index 1 selected
  // below is "b".
  ASSERT_TRUE(listBoxSpec(record, 6, 1, {";b;a"}, list));
  list.id = boundControlId(2);
  addBoundControl(record, list, std::make_shared<LoggingBinding>(log));
  controlCommand(record, boundControlId(2));  // nothing selected: nothing assigned
  controlCommand(record, boundControlId(2), 1);
  // Assigns the current choice of the radio group and the list once more before the controls go.
  // "No" is logged although it was never clicked, because button 1 started checked.
  releaseBoundControls(record);
  EXPECT_EQ(log, (std::vector<std::string>{".T.", ".F.", "\"b\"", "\"No\"", "\"b\""}));
  // A push button has no binding and survives the release.
  EXPECT_EQ(describeAll(record), "button #0 \"Done\" 12,316 48x24");
  removePushButton(record, "Done");
  // Numbering starts again at 0 once the last object is gone.
  EXPECT_EQ(record.nextObjectId, 0);
}

// Rows 30, 40 and 99 all become 24, the last visible row, and -3 becomes 0. A push button starts 8
// pixels above its row, so its top at row 0 is -4.
TEST(Controls, ControlRowsAreLimitedToTheVisibleRows) {
  ConsoleRecord record = window();
  const struct {
    ControlSpec spec;
    int y;
  } cases[] = {
      {pushButtonSpec(record, 40, 1, "Go"), 4 + 24 * 16 - 8},
      {pushButtonSpec(record, -3, 1, "Go"), 4 - 8},
      {checkBoxSpec(record, 30, 1, "Yes"), 4 + 24 * 16},
      {radioGroupSpecs(record, 99, 1, "A", true).front(), 4 + 24 * 16},
  };
  for (const auto& c : cases) EXPECT_EQ(c.spec.y, c.y) << c.spec.text;
}

// Two buttons may carry the same text; each call acts on one of them, the earlier in the list.
TEST(Controls, EnablingAndRemovalActOnTheFirstButtonWithTheText) {
  ConsoleRecord record = window();
  addPushButton(record, 1, 1, "Twin");
  addPushButton(record, 3, 1, "Twin");
  EXPECT_TRUE(enablePushButton(record, "Twin", false));
  EXPECT_FALSE(enablePushButton(record, "None", false));
  EXPECT_EQ(describeAll(record),
            "button #0 \"Twin\" 12,12 48x24 disabled; button #1 \"Twin\" 12,44 48x24");
  EXPECT_TRUE(removePushButton(record, "Twin"));
  // The remaining button keeps its number 1; removal does not renumber.
  EXPECT_EQ(describeAll(record), "button #1 \"Twin\" 12,44 48x24");
  EXPECT_TRUE(removePushButton(record, "Twin"));
  EXPECT_FALSE(removePushButton(record, "Twin"));
}

}  // namespace
}  // namespace quorix
