// The string pool under churn: values survive every compaction, and a pool
// that is really full says so with error 123.
#include <map>
#include <random>
#include <string>

#include "vm/program_image.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"
#include "tests/variables/variables_fixture.h"

namespace quorix {
namespace {

using test::VariablesTest;

class StringPool : public VariablesTest {};

TEST_F(StringPool, BuildingAndDroppingManyStringsLosesNothing) {
  configure(64, kMinPoolBytes);
  std::map<std::string, std::string> model;
  std::mt19937 random(11);
  for (int step = 0; step < 3000; ++step) {
    std::string name = "S" + std::to_string(random() % 8);
    if (random() % 5 == 0 && model.count(name)) {
      // Dropped: released like RELEASE would.
      releaseFromMark(0, ReleaseSelection::kLike, name.c_str(), true);
      model.erase(name);
      continue;
    }
    std::string text(random() % 20, static_cast<char>('a' + step % 26));
    text += std::to_string(step);
    VariableRecord* v = findMemoryVariable(name.c_str());
    if (!v) v = createVariableByName(name.c_str());
    storeCharacter(v, text.c_str(), text.size());
    model[name] = text;
    for (const auto& [n, t] : model) {
      VariableRecord* found = findMemoryVariable(n.c_str());
      ASSERT_NE(found, nullptr) << n;
      ASSERT_EQ(found->type, kTypeCharacter);
      ASSERT_EQ(std::string(variableText(found)), t) << n << " at step " << step;
      ASSERT_EQ(found->width, t.size());
    }
  }
  EXPECT_GT(poolUsage().compactions, 10);
}

TEST_F(StringPool, ReallyFullRaises123AndKeepsTheOthers) {
  configure(64, kMinPoolBytes);
  character("KEEP", "still here");
  VariableRecord* big = createVariableByName("BIG");
  EXPECT_EQ(errorOf([&] { storeCharacter(big, std::string(395, 'x').c_str(), 395); }), 123);
  EXPECT_STREQ(variableText(findMemoryVariable("KEEP")), "still here");
}

TEST_F(StringPool, RequestSizesFollowTheBlockRule) {
  // n + 8 bytes for an even n, n + 7 for an odd one.
  VariableRecord* v = character("A", "abcd");
  EXPECT_EQ(poolUsage().top, 12);
  character("B", "abc");
  EXPECT_EQ(poolUsage().top, 22);
  // A shorter text reuses the buffer; a longer one takes a new block.
  storeCharacter(v, "ab", 2);
  EXPECT_EQ(poolUsage().top, 22);
  storeCharacter(v, "abcdefgh", 8);
  EXPECT_EQ(poolUsage().top, 38);
  EXPECT_EQ(poolUsage().liveBlocks, 2);
}

TEST_F(StringPool, ElementTextAndExpressionBlocksFollowACompaction) {
  configure(64, kMinPoolBytes);
  VariableRecord* array = createVariableByName("ARR");
  declareArray(array, 3, 0);
  auto* elements = static_cast<VariableRecord*>(array->data);
  VariableRecord* junk = character("JUNK", std::string(100, 'j'));
  storeCharacter(&elements[1], "element two", 11);
  const int16_t block[] = {10, 3, 5, 42, -2};
  VariableRecord* expr = createVariableByName("EXPR");
  storeExpression(expr, block);
  storeCharacter(junk, "", 0);
  releaseFromMark(0, ReleaseSelection::kLike, "JUNK", true);
  poolCompact();
  EXPECT_STREQ(variableText(&elements[1]), "element two");
  auto* copy = static_cast<const int16_t*>(findMemoryVariable("EXPR")->data);
  EXPECT_EQ(copy[0], 10);
  EXPECT_EQ(copy[3], 42);
  EXPECT_EQ(copy[4], -2);
}

}  // namespace
}  // namespace quorix
