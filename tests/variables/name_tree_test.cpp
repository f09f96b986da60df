// The name tree stays ordered and balanced through inserts and removals,
// and always finds the newest record of a name.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "vm/variables_name_tree.h"

namespace quorix {
namespace {

// The newest record named `name` among those in the tree, found the slow way.
VariableRecord* newestByScan(std::vector<VariableRecord>& block, const std::vector<bool>& inTree,
                             const char* name) {
  VariableRecord* found = nullptr;
  for (size_t i = 0; i < block.size(); ++i)
    if (inTree[i] && std::strcmp(block[i].name, name) == 0) found = &block[i];
  return found;
}

TEST(NameTree, StaysBalancedAndFindsNewestThroughRandomChanges) {
  const char* names[] = {"A", "AB", "ABC", "B", "TOTAL", "X", "ZZZZZZZZZZ", "COUNT"};
  std::vector<VariableRecord> block(400);
  std::vector<bool> inTree(block.size(), false);
  std::mt19937 random(7);
  NameTree tree;
  for (int step = 0; step < 5000; ++step) {
    size_t i = random() % block.size();
    if (inTree[i]) {
      tree.remove(&block[i]);
      inTree[i] = false;
    } else {
      std::strcpy(block[i].name, names[random() % std::size(names)]);
      tree.insert(&block[i]);
      inTree[i] = true;
    }
    ASSERT_GE(checkNameTree(tree.root), 0) << "step " << step;
    const char* probe = names[random() % std::size(names)];
    ASSERT_EQ(tree.findNewest(probe), newestByScan(block, inTree, probe)) << probe;
  }
}

TEST(NameTree, SameNameGoesRightAndPrefixSortsFirst) {
  std::vector<VariableRecord> block(3);
  std::strcpy(block[0].name, "AB");
  std::strcpy(block[1].name, "A");
  std::strcpy(block[2].name, "AB");
  NameTree tree;
  for (auto& r : block) tree.insert(&r);
  EXPECT_EQ(tree.findNewest("AB"), &block[2]);
  EXPECT_EQ(tree.findNewest("A"), &block[1]);
  EXPECT_EQ(tree.findNewest("ABC"), nullptr);
  tree.remove(&block[2]);
  EXPECT_EQ(tree.findNewest("AB"), &block[0]);
  EXPECT_GE(checkNameTree(tree.root), 0);
}

// An empty name marks a released record, which the table reuses without
// unlinking it: linked, it would end up under itself.
TEST(NameTree, RecordWithAnEmptyNameIsNeverLinked) {
  std::vector<VariableRecord> block(2);
  std::strcpy(block[0].name, "A");
  NameTree tree;
  tree.insert(&block[0]);
  tree.insert(&block[1]);
  EXPECT_EQ(tree.root, &block[0]);
  EXPECT_EQ(block[0].left, nullptr);
  EXPECT_EQ(block[0].right, nullptr);
  EXPECT_EQ(tree.findNewest(""), nullptr);
}

TEST(NameTree, HeightStaysLogarithmic) {
  std::vector<VariableRecord> block(1000);
  NameTree tree;
  for (size_t i = 0; i < block.size(); ++i) {
    std::snprintf(block[i].name, sizeof block[i].name, "V%04zu", i % 10000);
    tree.insert(&block[i]);
  }
  int height = checkNameTree(tree.root);
  EXPECT_GT(height, 0);
  EXPECT_LE(height, 15);  // 1.44 log2(1000) is about 14.4
}

}  // namespace
}  // namespace quorix
