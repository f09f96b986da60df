// The shared sort: runs in memory, spilled to temporary files and merged
// when the memory is small, equal records in their input order; and the
// temporary files it takes, created exclusively under fresh names.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "core/error_numbers.h"
#include "db/record_sorter.h"
#include "db/temporary_file.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class RecordSorterTest : public EngineTest {};

// A record: key byte, then the input position (4 bytes).
std::vector<std::pair<uint8_t, uint32_t>> sortAll(size_t memory, const std::string& dir,
                                                  size_t count, size_t& runs) {
  std::mt19937 random(3);
  RecordSorter sorter(
      5, [](const uint8_t* a, const uint8_t* b) { return a[0] < b[0]; }, memory, dir);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t r[5] = {static_cast<uint8_t>(random() % 50), static_cast<uint8_t>(i),
                    static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i >> 16), 0};
    EXPECT_EQ(sorter.add(r), 0);
  }
  EXPECT_EQ(sorter.finish(), 0);
  std::vector<std::pair<uint8_t, uint32_t>> out;
  const uint8_t* r = nullptr;
  while (sorter.next(r) == 0) out.push_back({r[0], r[1] | r[2] << 8 | r[3] << 16});
  runs = sorter.runsWritten();
  return out;
}

TEST_F(RecordSorterTest, RunsMergeToTheSameOrderAsOneRun) {
  size_t runs = 0;
  auto inMemory = sortAll(RecordSorter::kDefaultMemory, dir_, 20000, runs);
  EXPECT_EQ(runs, 0u);
  auto merged = sortAll(2048, dir_, 20000, runs);
  EXPECT_GT(runs, RecordSorter::kMergeWidth);  // more than one merge pass
  ASSERT_EQ(inMemory.size(), 20000u);
  EXPECT_EQ(merged, inMemory);
  EXPECT_TRUE(std::is_sorted(merged.begin(), merged.end()));  // stable: positions ascend
  // The run files are gone once the sorter is.
  EXPECT_EQ(readFile(dir_ + "/t1$000.TMP"), "");
  RecordSorter tooSmall(
      5, [](const uint8_t*, const uint8_t*) { return false; }, 100, dir_);
  uint8_t r[5] = {};
  EXPECT_EQ(tooSmall.add(r), kErrOutOfMemoryOrTableFull);
}

TEST_F(RecordSorterTest, TemporaryNamesNeverCollide) {
  // A name another program holds is passed over.
  writeFile(dir_ + "/ot$000.TMP", "theirs");
  TemporaryFile a, b;
  ASSERT_EQ(a.create("ot$", dir_), 0);
  ASSERT_EQ(b.create("ot$", dir_), 0);
  EXPECT_EQ(a.path(), dir_ + "/ot$001.TMP");
  EXPECT_EQ(b.path(), dir_ + "/ot$002.TMP");
  EXPECT_EQ(readFile(dir_ + "/ot$000.TMP"), "theirs");
  ASSERT_EQ(a.writeAt("abc", 3, 0), 0);
  char back[3];
  ASSERT_EQ(a.readAt(back, 3, 0), 0);
  EXPECT_EQ(std::string(back, 3), "abc");
  EXPECT_EQ(a.readAt(back, 3, 2), kErrFileReadError);
  std::string gone = a.path();
  a.remove();
  EXPECT_NE(access(gone.c_str(), F_OK), 0);
  EXPECT_EQ(TemporaryFile().create("x", dir_ + "/missing"), kErrNotFoundOrRenameFailed);
  EXPECT_FALSE(systemTemporaryDirectory().empty());
}

}  // namespace
}  // namespace quorix::dbtest
