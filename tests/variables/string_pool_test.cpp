// The string pool under churn: values survive every compaction, and a pool
// that is really full says so with error 123.
#include <map>
#include <random>
#include <string>

#include "core/value_type.h"
#include "tests/variables/variables_fixture.h"
#include "vm/program_image.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

using test::VariablesTest;

class StringPool : public VariablesTest {};

TEST_F(StringPool, BuildingAndDroppingManyStringsLosesNothing) {
  configure(64, kMinPoolBytes);
  // Mirrors what the pool should hold. The whole model is compared after a store, not just the
  // changed name, so a block that was overwritten or moved wrongly shows at the step that did it.
  std::map<std::string, std::string> model;
  std::mt19937 random(11);
  for (int step = 0; step < 3000; ++step) {
    std::string name = "S" + std::to_string(random() % 8);
    if (random() % 5 == 0 && model.count(name)) {
      // Dropped: released like RELEASE would.
      releaseFromMark(rt, 0, ReleaseSelection::kLike, name.c_str(), true);
      model.erase(name);
      continue;
    }
    // Up to 19 letters and up to four digits make at most 23 characters, a block of 30 bytes, so
    // the eight names hold at most 240 live bytes while the changing lengths keep leaving gaps.
    std::string text(random() % 20, static_cast<char>('a' + step % 26));
    text += std::to_string(step);
    VariableRecord* v = findMemoryVariable(rt, name.c_str());
    if (!v) v = createVariableByName(rt, name.c_str());
    storeCharacter(rt, v, text.c_str(), text.size());
    model[name] = text;
    for (const auto& [n, t] : model) {
      VariableRecord* found = findMemoryVariable(rt, n.c_str());
      ASSERT_NE(found, nullptr) << n;
      ASSERT_EQ(found->type, kTypeCharacter);
      ASSERT_EQ(std::string(variableText(found)), t) << n << " at step " << step;
      ASSERT_EQ(found->width, t.size());
    }
  }
  // Without this the test could pass in a pool that never had to compact.
  EXPECT_GT(poolUsage(rt.variables).compactions, 10);
}

TEST_F(StringPool, ReallyFullRaises123AndKeepsTheOthers) {
  configure(64, kMinPoolBytes);
  character("KEEP", "still here");
  VariableRecord* big = createVariableByName(rt, "BIG");
  // 395 is odd, so the request is 395 + 7 = 402 bytes. It must fail without harming the text
  // stored before it.
  EXPECT_EQ(errorOf([&] { storeCharacter(rt, big, std::string(395, 'x').c_str(), 395); }), 123);
  EXPECT_STREQ(variableText(findMemoryVariable(rt, "KEEP")), "still here");
}

TEST_F(StringPool, RequestSizesFollowTheBlockRule) {
  // n + 8 bytes for an even n, n + 7 for an odd one.
  VariableRecord* v = character("A", "abcd");
  // Four characters: 4 + 8 = 12 bytes.
  EXPECT_EQ(poolUsage(rt.variables).top, 12);
  character("B", "abc");
  // Three characters take 3 + 7 = 10 more bytes, 22 in all.
  EXPECT_EQ(poolUsage(rt.variables).top, 22);
  // A shorter text reuses the buffer; a longer one takes a new block.
  storeCharacter(rt, v, "ab", 2);
  EXPECT_EQ(poolUsage(rt.variables).top, 22);
  storeCharacter(rt, v, "abcdefgh", 8);
  // Eight characters do not fit the old buffer, so 8 + 8 = 16 bytes are added at the top: 22 + 16
  // = 38.
  EXPECT_EQ(poolUsage(rt.variables).top, 38);
  // The block that A left still lies below the top but no longer counts as live.
  EXPECT_EQ(poolUsage(rt.variables).liveBlocks, 2);
}

TEST_F(StringPool, ElementTextAndExpressionBlocksFollowACompaction) {
  configure(64, kMinPoolBytes);
  VariableRecord* array = createVariableByName(rt, "ARR");
  declareArray(rt.variables, array, 3, 0);
  auto* elements = static_cast<VariableRecord*>(array->data);
  VariableRecord* junk = character("JUNK", std::string(100, 'j'));
  storeCharacter(rt, &elements[1], "element two", 11);
  // The first value equals the size of the block in bytes, five values of two bytes each.
  const int16_t block[] = {10, 3, 5, 42, -2};
  VariableRecord* expr = createVariableByName(rt, "EXPR");
  storeExpression(rt, expr, block);
  // JUNK was stored before the element text and the expression, so giving up its block leaves a
  // gap that the compaction closes by moving them.
  storeCharacter(rt, junk, "", 0);
  releaseFromMark(rt, 0, ReleaseSelection::kLike, "JUNK", true);
  poolCompact(rt.variables);
  EXPECT_STREQ(variableText(&elements[1]), "element two");
  // The address is fetched again from the record, since the block may have moved.
  auto* copy = static_cast<const int16_t*>(findMemoryVariable(rt, "EXPR")->data);
  EXPECT_EQ(copy[0], 10);
  EXPECT_EQ(copy[3], 42);
  EXPECT_EQ(copy[4], -2);
}

}  // namespace
}  // namespace quorix
