// The B-tree of an index file: the split of a full one-page index, every
// key deleted back to one page, the bulk build giving what inserting key
// by key gives, and the key lengths a field's width fixes.
#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/day_number.h"
#include "db/field_text.h"
#include "db/index_build.h"
#include "db/index_key.h"
#include "db/progress.h"
#include "index_test_support.h"

namespace quorix::dbtest {
namespace {

// Tests build NAMES.DBF with table(), create an index on it and then fill that index themselves,
// either by insertAll or by buildIndex. Creating the index does not fill it: the split test counts
// exactly 28 keys after 28 inserts.
class IndexTreeTest : public EngineTest {
 protected:
  // NAMES.DBF with a 10-character KEY field holding `keys`.
  WorkArea& table(const std::vector<std::string>& keys, int width = 10) {
    WorkArea& w = create("NAMES.DBF", {{"KEY", 'C', width, 0}});
    for (const std::string& k : keys) {
      EXPECT_EQ(appendBlank(w), 0);
      put(w, "KEY", k);
    }
    // The last record put has no later append to push it out, so it is flushed here. The table is
    // then left on its first record, which is the current record when the index gets created.
    EXPECT_EQ(flushRecord(w, true), 0);
    if (!keys.empty()) {
      EXPECT_EQ(goTop(w), 0);
    }
    return w;
  }
  // Five digits with leading zeros make text order equal number order for 0 to 99999: name(9) is
  // "K00009" and sorts before "K00010".
  static std::string name(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "K%05d", i);
    return text;
  }
  // Inserts the key of record n of `w`.
  static void insertRecord(WorkArea& w, IndexFile& index, uint32_t n) {
    // keyOfBuffer takes the key from the record buffer, so the record has to be read first. A
    // failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_EQ(readRecord(w, n), 0);
    std::string key;
    bool in = false;
    ASSERT_EQ(index.keyOfBuffer(key, in), 0);
    ASSERT_EQ(index.insertKey(key, n), 0) << n;
  }
  // Inserts the key of every record of `w`, in record order or in `order`.
  void insertAll(WorkArea& w, IndexFile& index, std::vector<uint32_t> order = {}) {
    // An empty order stands for records 1 to recordCount, ascending.
    if (order.empty())
      for (uint32_t n = 1; n <= w.recordCount; ++n) order.push_back(n);
    for (uint32_t n : order) insertRecord(w, index, n);
  }
};

TEST_F(IndexTreeTest, KeyLengthsFollowTheFieldWidth) {
  // The expected entry is the key length plus 8 bytes, and an odd width goes up to the next even
  // key length: width 9 gives a key of 10 and an entry of 18, width 1 a key of 2 and an entry of
  // 10.
  struct Case {
    int width;
    int keyLength, entrySize, keysPerPage;
  } cases[] = {{10, 10, 18, 28}, {9, 10, 18, 28}, {1, 2, 10, 50}, {100, 100, 108, 4}};
  for (const Case& c : cases) {
    WorkArea& w = table({"x"}, c.width);
    auto index = createFieldIndex(w, path("W.NDX"));
    ASSERT_TRUE(index);
    IndexHeader h = readIndexHeader(path("W.NDX"));
    EXPECT_EQ(h.keyLength, c.keyLength) << c.width;
    EXPECT_EQ(h.entrySize, c.entrySize) << c.width;
    EXPECT_EQ(h.keysPerPage, c.keysPerPage) << c.width;
    // The index works on the table's area, so it is let go before the table closes. Removing the
    // DBF lets the next round create it with another width under the same name.
    index.reset();
    ASSERT_EQ(closeTable(db_, 0), 0);
    std::remove(path("NAMES.DBF").c_str());
  }
}

TEST_F(IndexTreeTest, TheTwentyNinthKeySplitsTheRoot) {
  std::vector<std::string> keys;
  for (int i = 1; i <= 29; ++i) keys.push_back(name(i));
  WorkArea& w = table(keys);
  auto index = createFieldIndex(w, path("SPLIT.NDX"));
  ASSERT_TRUE(index);
  // A 10-character key fits 28 times in a page, so these inserts fill page 1 exactly without
  // splitting it.
  for (uint32_t n = 1; n <= 28; ++n) insertRecord(w, *index, n);
  IndexHeader before = readIndexHeader(path("SPLIT.NDX"));
  EXPECT_EQ(before.root, 1u);
  EXPECT_EQ(before.nextFree, 2u);
  EXPECT_EQ(pageKeyCount(path("SPLIT.NDX"), 1), 28u);
  insertRecord(w, *index, 29);
  IndexHeader after = readIndexHeader(path("SPLIT.NDX"));
  // Page 1 stays as the left leaf, page 2 becomes the right leaf and page 3 the new root, which
  // leaves page 4 as the next free one.
  EXPECT_EQ(after.root, 3u);
  EXPECT_EQ(after.nextFree, 4u);
  uint32_t left = pageKeyCount(path("SPLIT.NDX"), 1), right = pageKeyCount(path("SPLIT.NDX"), 2);
  // The leaves still hold all 29 keys between them although the root has one as well, so the
  // root's key is a copy and not a key moved up. The split must be even, 14 and 15.
  EXPECT_EQ(left + right, 29u);
  EXPECT_LE(std::max(left, right) - std::min(left, right), 1u);
  EXPECT_EQ(pageKeyCount(path("SPLIT.NDX"), 3), 1u);
  std::vector<uint32_t> expected(29);
  for (uint32_t i = 0; i < 29; ++i) expected[i] = i + 1;
  EXPECT_EQ(walkIndex(*index), expected);
}

TEST_F(IndexTreeTest, NewPagesGoOutFirstAndTheHeaderLast) {
  std::vector<std::string> keys;
  for (int i = 1; i <= 60; ++i) keys.push_back(name(i));
  WorkArea& w = table(keys);
  auto index = createFieldIndex(w, path("ORDER.NDX"));
  ASSERT_TRUE(index);
  std::vector<uint32_t> writes;
  // The observer records the page number of each write in order, with 0 for the header. The order
  // matters because a page is written before the one that points to it: a stop between two writes
  // then leaves no pointer to a page that was never written.
  index->setPageWriteObserver([&writes](uint32_t page) { writes.push_back(page); });
  auto insert = [&](uint32_t n) {
    // Clearing first means that `writes` holds the pages of the latest insert only, so each check
    // after a loop looks at the loop's last insert.
    writes.clear();
    insertRecord(w, *index, n);
  };
  for (uint32_t n = 1; n <= 28; ++n) insert(n);
  EXPECT_EQ(writes, (std::vector<uint32_t>{1}));  // one leaf, root and next free unchanged
  insert(29);  // the root splits: the new right page, the new root, the old page, the header
  EXPECT_EQ(writes, (std::vector<uint32_t>{2, 3, 1, 0}));
  // The keys ascend, so each one goes to the right leaf. It has 15 keys after insert 29 and 28
  // after insert 42, which makes 43 the insert that splits it.
  for (uint32_t n = 30; n <= 43; ++n) insert(n);
  // The right leaf (15 keys) fills to 28 and splits: the new leaf, the
  // leaf, its parent, the header.
  EXPECT_EQ(writes, (std::vector<uint32_t>{4, 2, 3, 0}));
}

TEST_F(IndexTreeTest, DeletingEveryKeyLeavesOnePage) {
  std::vector<std::string> keys;
  std::mt19937 random(7);
  // 900 draws from 300 names must repeat some, which gives the equal keys whose order is checked
  // below. The fixed seed draws the same names on every run.
  for (int i = 0; i < 900; ++i) keys.push_back(name(static_cast<int>(random() % 300)));
  WorkArea& w = table(keys);
  auto index = createFieldIndex(w, path("DEL.NDX"));
  ASSERT_TRUE(index);
  // Inserted out of record order, equal keys still follow record numbers.
  std::vector<uint32_t> order(900);
  for (uint32_t i = 0; i < 900; ++i) order[i] = i + 1;
  std::shuffle(order.begin(), order.end(), random);
  insertAll(w, *index, order);
  // A next free page above 40 means that pages 1 to 40 at least were taken, so the deletes have a
  // tree of several levels to shrink.
  EXPECT_GT(readIndexHeader(path("DEL.NDX")).nextFree, 40u);
  std::vector<uint32_t> walked = walkIndex(*index);
  ASSERT_EQ(walked.size(), 900u);
  for (size_t i = 1; i < walked.size(); ++i) {
    // Record numbers start at 1 and `keys` at 0, hence the second "- 1" in each index.
    const std::string &k0 = keys[walked[i - 1] - 1], &k1 = keys[walked[i] - 1];
    ASSERT_TRUE(k0 < k1 || (k0 == k1 && walked[i - 1] < walked[i])) << i;
  }
  // Deleted in an order of its own, checking the rest stays in order.
  std::shuffle(order.begin(), order.end(), random);
  for (size_t i = 0; i < order.size(); ++i) {
    std::string key = keys[order[i] - 1];
    // The record number goes along with the key because equal keys differ in nothing else. The key
    // is passed at its six characters, without the blanks that fill the field.
    ASSERT_EQ(index->deleteKey(key, order[i]), 0) << i;
    if (i % 100 == 0) {
      // At step i, i + 1 keys are gone, so 900 - (i + 1) remain: 899 after the first delete, 99 at
      // the last check with i = 800.
      EXPECT_EQ(walkIndex(*index).size(), 899 - i);
    }
  }
  IndexHeader h = readIndexHeader(path("DEL.NDX"));
  // These are the header values of a one-page index, as in the split test before its 29th key, so
  // the emptied pages have been given back.
  EXPECT_EQ(h.root, 1u);
  EXPECT_EQ(h.nextFree, 2u);
  EXPECT_EQ(pageKeyCount(path("DEL.NDX"), 1), 0u);
  uint32_t record = 0;
  EXPECT_EQ(index->first(record), kErrKeyNotFoundOrEmpty);
  // A key that is not there is an index failure.
  EXPECT_EQ(index->deleteKey(std::string("K00001    "), 1), kErrNotCreatedOrIndexFailure);
}

TEST_F(IndexTreeTest, BulkBuildEqualsKeyByKeyInserts) {
  std::vector<std::string> keys;
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) keys.push_back(name(static_cast<int>(random() % 1000)));
  WorkArea& w = table(keys);
  for (bool unique : {false, true}) {
    auto built = createFieldIndex(w, path("BULK.NDX"), unique);
    auto inserted = createFieldIndex(w, path("ONEBYONE.NDX"), unique);
    ASSERT_TRUE(built && inserted);
    IndexBuildOptions options;
    options.sortMemory = 4096;  // many runs, merged in more than one pass
    ASSERT_EQ(buildIndex(*built, options), 0);
    // Record order matters for the unique index: the lowest record of a repeated key arrives first
    // and stays. Later ones add nothing, yet insertKey must still return 0 for them, since
    // insertRecord asserts it.
    insertAll(w, *inserted);
    std::vector<uint32_t> a = walkIndex(*built), b = walkIndex(*inserted);
    EXPECT_EQ(a, b) << unique;
    std::vector<std::string> distinct = keys;
    std::sort(distinct.begin(), distinct.end());
    // std::unique drops only neighbouring equals, so the sort has to come first.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(a.size(), unique ? distinct.size() : keys.size());
    for (size_t i = 1; i < a.size(); ++i) {
      const std::string &k0 = keys[a[i - 1] - 1], &k1 = keys[a[i] - 1];
      ASSERT_TRUE(k0 < k1 || (!unique && k0 == k1 && a[i - 1] < a[i])) << i;
    }
    // A unique index keeps the lowest record of each key.
    if (unique) {
      for (uint32_t r : a) {
        auto firstOf = std::find(keys.begin(), keys.end(), keys[r - 1]) - keys.begin();
        ASSERT_EQ(static_cast<uint32_t>(firstOf) + 1, r);
      }
    }
    // The bulk-built tree takes inserts and deletes as well.
    ASSERT_EQ(built->insertKey(std::string("A         "), 3001), 0);
    uint32_t record = 0;
    ASSERT_EQ(built->first(record), 0);
    EXPECT_EQ(record, 3001u);
    ASSERT_EQ(built->deleteKey(std::string("A         "), 3001), 0);
    EXPECT_EQ(walkIndex(*built), b);
  }
}

TEST_F(IndexTreeTest, ALongBuildReportsItsProgress) {
  std::vector<std::string> keys;
  // Names run from 250 down to 1, so the build has to reverse the record order.
  for (int i = 0; i < 250; ++i) keys.push_back(name(250 - i));
  WorkArea& w = table(keys);
  auto index = createFieldIndex(w, path("P.NDX"));
  ASSERT_TRUE(index);
  std::vector<uint32_t> seen;
  bool finished = false;
  // With a step of 100, a build of 250 records reports at 100 and 200, and the end comes as a
  // separate call with `last` set.
  setProgressCallback(
      [&](uint32_t done, uint32_t total, bool last) {
        EXPECT_EQ(total, 250u);
        EXPECT_EQ(progressTitle(), "Index NAMES to P");
        if (last)
          finished = true;
        else
          seen.push_back(done);
      },
      100);
  // The result is kept and checked only after the callback is cleared. The callback refers to
  // locals of this test, so an assertion leaving early must not leave it installed.
  int r = buildIndex(*index);
  setProgressCallback(nullptr);
  ASSERT_EQ(r, 0);
  EXPECT_EQ(progressTitle(), "");
  EXPECT_EQ(seen, (std::vector<uint32_t>{100, 200}));
  EXPECT_TRUE(finished);
}

TEST_F(IndexTreeTest, RandomInsertsAndDeletesMatchASortedSet) {
  // 100-character keys: 4 keys a page, so the tree grows many levels deep.
  WorkArea& w = table({"x"}, 100);
  auto index = createFieldIndex(w, path("DEEP.NDX"));
  ASSERT_TRUE(index);
  std::mt19937 random(17);
  // Pairs compare by key and then by record number, which is the order the index must keep.
  std::set<std::pair<std::string, uint32_t>> expected;
  auto keyOf = [](uint32_t k) {
    std::string key = name(static_cast<int>(k));
    // currentKey is compared with the set's text, so the key is padded to the full 100 characters
    // of the field.
    key.resize(100, ' ');
    return key;
  };
  uint32_t nextRecord = 1;
  for (int step = 0; step < 6000; ++step) {
    // Inserts make up about 70 of 100 steps in the first half and 30 in the second, so the tree
    // grows and then shrinks. An empty set forces an insert, as there is nothing to delete.
    bool insert = expected.empty() || random() % 100 < (step < 3000 ? 70 : 30);
    if (insert) {
      std::string key = keyOf(random() % 200);
      uint32_t record = nextRecord++;
      // About one insert in four takes a number already handed out, so a record can stand under
      // several keys. With nextRecord at 9 the result lies in 1 to 8.
      if (random() % 4 == 0 && !expected.empty()) record = 1 + random() % (nextRecord - 1);
      // The same key with the same record is not inserted twice, because the set could not hold it
      // twice.
      if (expected.count({key, record})) continue;
      ASSERT_EQ(index->insertKey(key, record), 0) << step;
      expected.insert({key, record});
    } else {
      auto it = expected.begin();
      std::advance(it, random() % expected.size());
      ASSERT_EQ(index->deleteKey(it->first, it->second), 0) << step;
      expected.erase(it);
    }
    // A full walk each step would be slow, so it is done every 250 steps, and at each step that
    // leaves fewer than 3 entries, where pages merge down to the last one.
    if (step % 250 == 0 || expected.size() < 3) {
      using Entries = std::vector<std::pair<std::string, uint32_t>>;
      Entries walked, backwards;
      uint32_t record = 0;
      for (int r = index->first(record); r == 0; r = index->next(record))
        walked.push_back({index->currentKey(), record});
      ASSERT_EQ(walked, Entries(expected.begin(), expected.end())) << step;
      for (int r = index->last(record); r == 0; r = index->previous(record))
        backwards.push_back({index->currentKey(), record});
      ASSERT_EQ(backwards, Entries(expected.rbegin(), expected.rend())) << step;
    }
  }
  EXPECT_GT(expected.size(), 0u);
}

TEST_F(IndexTreeTest, SearchFindsPrefixesAndTheNextGreaterKey) {
  WorkArea& w = table({"BETA", "ALPHA", "ABLE", "GAMMA", "ABLE"});
  auto index = createFieldIndex(w, path("S.NDX"));
  ASSERT_TRUE(index);
  ASSERT_EQ(buildIndex(*index), 0);
  // The index order is ABLE (3), ABLE (5), ALPHA (2), BETA (1), GAMMA (4). A prefix finds the
  // first key that starts with it, so "AB" gives 3. Without a match the result is 85 and the
  // record is that of the next greater key: "C" gives GAMMA, "ALPHAX" gives BETA, and "ZZ", past
  // the last key, gives 0.
  struct Case {
    const char* key;
    int result;
    uint32_t record;
  } cases[] = {{"AB", 0, 3},  {"ABLE", 0, 3}, {"AL", 0, 2},      {"B", 0, 1},         {"C", 85, 4},
               {"ZZ", 85, 0}, {"", 0, 3},     {"ALPHAX", 85, 1}, {"GAMMA     ", 0, 4}};
  for (const Case& c : cases) {
    BlockValue v;
    v.type = kTypeCharacter;
    v.text = c.key;
    // Starting from 99, which no case expects, shows that search sets the record even when it
    // finds nothing.
    uint32_t record = 99;
    EXPECT_EQ(index->search(v, record), c.result) << c.key;
    EXPECT_EQ(record, c.record) << c.key;
  }
  BlockValue number;
  number.type = kTypeNumeric;
  uint32_t record = 0;
  EXPECT_EQ(index->search(number, record), kErrKeyTypeMismatch);
}

TEST_F(IndexTreeTest, KeysOfEachType) {
  struct Case {
    BlockValue value;
    int type;
    std::string key;
  };
  BlockValue text, logical, number, integer, date, memo;
  text.type = kTypeCharacter;
  text.text = "abcdefghijkl";
  logical.type = kTypeLogical;
  logical.logical = true;
  number.type = kTypeNumeric;
  number.number = 2.5;
  integer.type = kTypeInteger;
  integer.number = 7;
  date.type = kTypeDate;
  date.date = dayNumberFromYmd(1970, 1, 1);  // Julian day 2440588, less 1721410
  memo.type = kTypeMemo;
  const Case cases[] = {
      {text, kIndexKeyCharacter, "abcdefgh"},
      {logical, kIndexKeyCharacter, "Y       "},
      {number, kIndexKeyNumeric, numericIndexKey(2.5)},
      {integer, kIndexKeyNumeric, numericIndexKey(7)},
      {date, kIndexKeyNumeric, numericIndexKey(2440588 - 1721410)},
  };
  for (const Case& c : cases) {
    std::string key;
    // At length 8, text is cut or filled with blanks: twelve letters become "abcdefgh" and true
    // becomes "Y" with seven blanks.
    EXPECT_EQ(storedIndexKey(c.value, c.type, 8, key), 0);
    EXPECT_EQ(key, c.key);
    std::string other;
    // 1 - type turns each key type into the other one, which works only while the two constants
    // are 0 and 1.
    EXPECT_EQ(storedIndexKey(c.value, 1 - c.type, 8, other), kErrInvalidKeyOrDamagedIndex);
  }
  EXPECT_EQ(indexKeyTypeOf(memo), -1);
  EXPECT_EQ(indexKeyLengthOf(text), 12);
  text.text = "abc";
  // Three characters go up to the even length 4, as with the field widths.
  EXPECT_EQ(indexKeyLengthOf(text), 4);
  EXPECT_EQ(indexKeyLengthOf(date), 8);
}

}  // namespace
}  // namespace quorix::dbtest
