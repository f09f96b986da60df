// The record count in the header of a table that several work areas (and
// so several programs: the locks belong to the open file) append to: it
// is read from the disk under the header lock, and never written lower.
#include <initializer_list>
#include <vector>

#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/record_locks.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class SharedCountTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    WorkArea& w = create("LOG.DBF", {{"N", 'N', 8, 0}});
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(appendBlank(w), 0);
      put(w, "N", i);
    }
    EXPECT_EQ(closeTable(db_, 0), 0);
  }
  uint32_t countOnDisk() {
    std::string bytes = readFile(path("LOG.DBF"));
    return readLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4);
  }
  // Appends records holding the numbers, under the file lock when asked.
  void append(WorkArea& w, std::initializer_list<int> numbers, bool fileLock) {
    for (int n : numbers) {
      if (fileLock) {
        ASSERT_EQ(lockFile(w), 0);
      }
      ASSERT_EQ(appendBlank(w), 0);
      put(w, "N", n);
    }
    ASSERT_EQ(flushRecord(w, false), 0);
    if (fileLock) {
      ASSERT_EQ(releaseLocks(w), 0);
    }
  }
  std::vector<int> numbersOnDisk() {
    EXPECT_EQ(openTable(db_, 5, path("LOG.DBF")), 0);
    WorkArea& w = *db_.areas[5];
    std::vector<int> out;
    for (uint32_t r = 1; r <= w.recordCount; ++r) {
      EXPECT_EQ(gotoRecord(w, r), 0);
      out.push_back(static_cast<int>(fieldNumber(w.fields[0])));
    }
    EXPECT_EQ(closeTable(db_, 5), 0);
    return out;
  }
};

// The area that closes last knows fewer records than the file holds: a
// reader, or a writer whose appends came before the other's.
TEST_F(SharedCountTest, ClosingLastKeepsTheOtherAreasRecords) {
  for (bool firstAppends : {false, true}) {
    SCOPED_TRACE(firstAppends ? "writer" : "reader");
    if (firstAppends) {
      TearDown();
      SetUp();
    }
    WorkArea& a = open("LOG.DBF", 0);
    if (firstAppends) append(a, {4}, true);
    WorkArea& b = open("LOG.DBF", 1);
    append(b, {5, 6}, true);
    ASSERT_EQ(closeTable(db_, 1), 0);
    ASSERT_EQ(closeTable(db_, 0), 0);
    EXPECT_EQ(countOnDisk(), firstAppends ? 6u : 5u);
    // The next append goes after them all.
    append(open("LOG.DBF", 0), {9}, false);
    ASSERT_EQ(closeTable(db_, 0), 0);
    EXPECT_EQ(numbersOnDisk(), firstAppends ? std::vector<int>({1, 2, 3, 4, 5, 6, 9})
                                            : std::vector<int>({1, 2, 3, 5, 6, 9}));
  }
}

TEST_F(SharedCountTest, AppendsWithoutLocksNeverOverwrite) {
  WorkArea& a = open("LOG.DBF", 0);
  WorkArea& b = open("LOG.DBF", 1);
  append(a, {4}, false);
  append(b, {5}, false);
  append(a, {6}, false);
  EXPECT_EQ(b.recordNumber, 5u);
  EXPECT_EQ(a.recordNumber, 6u);
  EXPECT_EQ(countOnDisk(), 6u) << "each append writes its count";
  ASSERT_EQ(closeTable(db_, 0), 0);
  ASSERT_EQ(closeTable(db_, 1), 0);
  EXPECT_EQ(numbersOnDisk(), std::vector<int>({1, 2, 3, 4, 5, 6}));
}

// A write-behind area under the file lock holds its record and count back,
// but both are on disk before the lock is let go.
TEST_F(SharedCountTest, WriteBehindCountIsOutWhenTheFileLockGoes) {
  WorkArea& a = open("LOG.DBF", 0);
  ASSERT_EQ(fileSetMode(a.tableFile, FM_WRITE | FM_READWRITE | FM_WRITEBEHIND), 0);
  append(a, {4, 5}, true);
  EXPECT_EQ(countOnDisk(), 5u);
  WorkArea& b = open("LOG.DBF", 1);
  append(b, {6}, false);
  ASSERT_EQ(closeTable(db_, 1), 0);
  ASSERT_EQ(closeTable(db_, 0), 0);
  EXPECT_EQ(numbersOnDisk(), std::vector<int>({1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace quorix::dbtest
