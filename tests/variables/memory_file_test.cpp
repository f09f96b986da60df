// SAVE and RESTORE in process: a round trip of every savable type, and
// restores of damaged copies of a saved file, which may fail with an error
// but must leave the table whole (run under the sanitizers as well).
#include <cstring>
#include <random>
#include <string>

#include "core/value_type.h"
#include "statements/variables_memory_statements.h"
#include "tests/support/run_process.h"
#include "tests/variables/variables_fixture.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

using test::VariablesTest;

// Gives a test its own file in a new temporary directory and drives the statements through the
// registers they read, as a running program would.
class MemoryFile : public VariablesTest {
 protected:
  void SetUp() override {
    VariablesTest::SetUp();
    path_ = test::makeTempDir() + "/T.MEM";
  }
  // Option 0 saves all variables, 2 those LIKE a skeleton, 3 those EXCEPT it. For 2 and 3 the
  // caller must push the skeleton on the evaluation stack first.
  void save(int option = 0) {
    std::snprintf(rt.regs.fileName, sizeof rt.regs.fileName, "%s", path_.c_str());
    rt.regs.option1 = static_cast<int16_t>(option);
    rt.regs.variableArea = kMemoryVarArea;
    saveStatement(rt);
  }
  // Returns the number of the error raised, or 0 for none. Additive keeps the variables already in
  // the table.
  int restore(bool additive) {
    std::snprintf(rt.regs.fileName, sizeof rt.regs.fileName, "%s", path_.c_str());
    rt.regs.option1 = additive ? 1 : 0;
    return errorOf([&] { restoreStatement(rt); });
  }
  // Makes seven variables. NONE covers a text of length zero, and N has a fraction that is exact
  // in binary, so it can be compared with plain equality.
  void makeVariables() {
    storeInteger(rt, createVariableByName(rt, "I"), -1234);
    storeLogical(rt, createVariableByName(rt, "YES"), true);
    storeDate(rt, createVariableByName(rt, "D"), 2448257);
    numeric("N", 3.125, 3);
    character("TEXT", "some text");
    character("NONE", "");
    const uint8_t picture[20] = {20, 0, 0, 0, 2, 0, 1, 0, 2, 0, 1, 1};
    storePicture(rt, createVariableByName(rt, "P"), picture, sizeof picture);
  }
  std::string path_;
};

TEST_F(MemoryFile, RoundTripKeepsTypesWidthsAndDecimals) {
  makeVariables();
  save();
  // The table is emptied so that whatever is found below can only have come from the file.
  releaseAllVariables(rt);
  ASSERT_EQ(restore(false), 0);
  VariableRecord* i = findMemoryVariable(rt, "I");
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->type, kTypeInteger);
  EXPECT_EQ(i->value.integer, -1234);
  EXPECT_EQ(findMemoryVariable(rt, "YES")->value.integer, 1);
  EXPECT_EQ(findMemoryVariable(rt, "D")->value.date, 2448257);
  VariableRecord* n = findMemoryVariable(rt, "N");
  EXPECT_EQ(n->value.numeric, 3.125);
  EXPECT_EQ(n->width, 17);
  EXPECT_EQ(n->decimals, 3);
  EXPECT_STREQ(variableText(findMemoryVariable(rt, "TEXT")), "some text");
  // The width of a character variable is the length of its text, nine here.
  EXPECT_EQ(findMemoryVariable(rt, "TEXT")->width, 9);
  EXPECT_EQ(findMemoryVariable(rt, "NONE")->type, kTypeCharacter);
  VariableRecord* p = findMemoryVariable(rt, "P");
  ASSERT_EQ(p->type, kTypePicture);
  EXPECT_EQ(p->value.pictureSize, 20u);
  EXPECT_EQ(static_cast<const uint8_t*>(p->picture)[8], 2);
}

TEST_F(MemoryFile, DamagedCopiesFailCleanlyAndLeaveTheTableWhole) {
  makeVariables();
  save();
  const std::string good = test::readText(path_);
  // The fixed seed makes a failing round repeat with the same damage.
  std::mt19937 random(5);
  for (int round = 0; round < 400; ++round) {
    std::string bad = good;
    // Rounds take turns at a cut file, three random bytes anywhere, and one byte at file offsets
    // 15 to 18, past the signature's four bytes and the first name's eleven.
    switch (round % 3) {
      case 0: bad.resize(random() % good.size()); break;
      case 1:
        for (int k = 0; k < 3; ++k) bad[random() % bad.size()] = static_cast<char>(random());
        break;
      default:
        bad[4 + 11 + random() % 4] = static_cast<char>(random());  // type or width of an entry
        break;
    }
    test::writeText(path_, bad);
    // Damage goes by threes and additive by twos, so six rounds in a row meet every pairing.
    // Nothing is released in between: additive restores build on what earlier rounds left.
    const int error = restore(round % 2 == 0);
    // Success is allowed too, since a random byte may still give a valid record or equal the old
    // one.
    EXPECT_TRUE(error == 0 || error == 70 || error == 123) << "round " << round << ": " << error;
    ASSERT_GE(checkNameTree(rt.variables.tree.root), 0);
    for (int k = 0; k < rt.variables.count; ++k) {
      const VariableRecord& v = rt.variables.records[static_cast<size_t>(k)];
      // A record with an empty name is a released one and has no text to check.
      if (v.name[0] && v.type == kTypeCharacter) {
        ASSERT_EQ(std::strlen(variableText(&v)), v.width) << v.name;
      }
    }
  }
}

TEST_F(MemoryFile, LikeAndExceptChooseWhatIsSaved) {
  makeVariables();
  char skeleton[] = "N*";
  pushString(rt.stack, skeleton);
  save(2);  // LIKE: N and NONE
  releaseAllVariables(rt);
  ASSERT_EQ(restore(false), 0);
  EXPECT_NE(findMemoryVariable(rt, "N"), nullptr);
  EXPECT_NE(findMemoryVariable(rt, "NONE"), nullptr);
  EXPECT_EQ(variableMark(rt), 2);

  // Only N and NONE are in the table now, so all seven are made again before EXCEPT is tried.
  releaseAllVariables(rt);
  makeVariables();
  pushString(rt.stack, skeleton);
  save(3);  // EXCEPT: the five others
  releaseAllVariables(rt);
  ASSERT_EQ(restore(false), 0);
  EXPECT_EQ(findMemoryVariable(rt, "N"), nullptr);
  EXPECT_EQ(findMemoryVariable(rt, "NONE"), nullptr);
  EXPECT_NE(findMemoryVariable(rt, "TEXT"), nullptr);
  EXPECT_EQ(variableMark(rt), 5);
}

}  // namespace
}  // namespace quorix
