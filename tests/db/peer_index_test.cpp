// Index files travel too: another reader of ".NDX" files walks an index
// the engine built and then changed record by record, in the same key
// order and with the same record numbers as the engine's own walk.
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "db/field_text.h"
#include "db/index_build.h"
#include "db/index_key.h"
#include "index_test_support.h"

namespace quorix::dbtest {
namespace {

const std::string kScripts = QUORIX_DB_TEST_DIR;

class PeerIndexTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (runCommand("perl -MXBase::Index -e 1").status != 0)
      GTEST_SKIP() << "libdbd-xbase-perl is not installed";
  }
  // What the reader gives for the file: one "key|record" line per entry.
  std::vector<std::string> peerWalk(const std::string& file) {
    CommandOutput out = runCommand("perl " + kScripts + "/peer_index_read.pl " + file);
    EXPECT_EQ(out.status, 0) << out.text;
    std::vector<std::string> lines;
    std::istringstream in(out.text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The engine's walk in the same form; `numeric` keys print as integers.
  std::vector<std::string> engineWalk(WorkArea& w, IndexFile& index, bool numeric) {
    std::vector<std::string> lines;
    uint32_t record = 0;
    for (int r = index.first(record); r == 0; r = index.next(record)) {
      EXPECT_EQ(readRecord(w, record), 0);
      std::string key =
          numeric ? std::to_string(static_cast<long long>(numericKeyValue(index.currentKey())))
                  : trimmed(index.currentKey());
      lines.push_back(key + "|" + std::to_string(record));
    }
    return lines;
  }
};

TEST_F(PeerIndexTest, AnotherReaderWalksTheSameOrder) {
  WorkArea& w = create("TOWNS.DBF", {{"NAME", 'C', 12, 0}, {"POP", 'N', 8, 0}});
  std::mt19937 random(5);
  auto town = [&random]() {
    char text[16];
    std::snprintf(text, sizeof text, "T%04u", static_cast<unsigned>(random() % 2500));
    return std::string(text);
  };
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "NAME", town());
    put(w, "POP", static_cast<double>(random() % 100000));
  }
  ASSERT_EQ(goTop(w), 0);
  std::unique_ptr<IndexFile> byName = createFieldIndex(w, path("towns.ndx"));
  IndexDefinition d;
  d.keyText = "POP";
  d.keyCode = testBlock(kOpFieldValue, 1);
  std::unique_ptr<IndexFile> byPop;
  ASSERT_EQ(IndexFile::create(w, path("pop.ndx"), d, byPop), 0);
  ASSERT_EQ(buildIndex(*byName), 0);
  ASSERT_EQ(buildIndex(*byPop), 0);
  IndexFile* name = byName.get();
  IndexFile* pop = byPop.get();
  w.indexes.push_back(std::move(byName));
  w.indexes.push_back(std::move(byPop));
  // Appends and changes split and empty pages of the bulk-built trees.
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "NAME", town());
    put(w, "POP", static_cast<double>(random() % 100000));
  }
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(gotoRecord(w, 1 + random() % 3600), 0);
    put(w, "NAME", town());
    put(w, "POP", static_cast<double>(random() % 100000));
  }
  ASSERT_EQ(flushRecord(w, true), 0);
  std::vector<std::string> names = engineWalk(w, *name, false);
  ASSERT_EQ(names.size(), 3600u);
  EXPECT_EQ(peerWalk(path("towns.ndx")), names);
  std::vector<std::string> pops = engineWalk(w, *pop, true);
  ASSERT_EQ(pops.size(), 3600u);
  EXPECT_EQ(peerWalk(path("pop.ndx")), pops);
}

}  // namespace
}  // namespace quorix::dbtest
