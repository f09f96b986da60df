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

// Position of a record in its block, or -1 for none.
long positionIn(const std::vector<VariableRecord>& block, const VariableRecord* r) {
  return r ? r - block.data() : -1;
}

// Calls push records of the names they declare and returns pop them: the
// swaps the tree makes from its remembered link must leave it exactly as
// the walk would (children, balance and chains of every record), or a
// saved memory file, which carries the balance, would differ.
TEST(NameTree, RememberedSwapsLeaveTheTreeAsTheWalkWould) {
  const char* names[] = {"N", "T", "R", "A", "B", "C", "K", "ZZ", "M"};
  std::vector<VariableRecord> fast(300), walked(300);
  NameTree fastTree, walkedTree;
  std::mt19937 random(11);
  size_t top = 0;
  for (int step = 0; step < 4000; ++step) {
    const bool push = top == 0 || (top < fast.size() && random() % 2 == 0);
    if (push) {
      const char* name = names[random() % std::size(names)];
      std::strcpy(fast[top].name, name);
      std::strcpy(walked[top].name, name);
      walkedTree.hintNode = nullptr;
      fastTree.insert(&fast[top]);
      walkedTree.insert(&walked[top]);
      ++top;
    } else {
      --top;
      walkedTree.hintNode = nullptr;
      fastTree.remove(&fast[top]);
      walkedTree.remove(&walked[top]);
    }
    ASSERT_GE(checkNameTree(fastTree.root), 0) << "step " << step;
    ASSERT_EQ(positionIn(fast, fastTree.root), positionIn(walked, walkedTree.root));
    for (size_t i = 0; i < top; ++i) {
      ASSERT_EQ(positionIn(fast, fast[i].left), positionIn(walked, walked[i].left)) << step;
      ASSERT_EQ(positionIn(fast, fast[i].right), positionIn(walked, walked[i].right)) << step;
      ASSERT_EQ(positionIn(fast, fast[i].older), positionIn(walked, walked[i].older)) << step;
      ASSERT_EQ(fast[i].balance, walked[i].balance) << step;
    }
  }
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
