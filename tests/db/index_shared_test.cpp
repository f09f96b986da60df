// Two programs appending to one table keep one index: each update of the
// tree locks the index file and reads the tree again, so no insert of one
// program overwrites a page the other has just changed; and each walk of
// the tree holds the lock shared, so that a program placing its cursor
// never reads the other's update half written (it took that for a damaged
// index, error 80, about every other run).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>

#include "core/error_numbers.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "index_test_support.h"

namespace quorix::dbtest {
namespace {

class IndexSharedTest : public EngineTest {};

constexpr int kPerProgram = 3000;

// One program: its own database and file table, appending records whose
// keys interleave with the other program's.
int appendInChild(const std::string& dir, int which) {
  fileTableInit(40);
  ValueSettings values;
  Database db(values);
  installTestEvaluator(db);
  if (openTable(db, 0, dir + "/SHARED.DBF") != 0) return 2;
  WorkArea& w = *db.areas[0];
  std::unique_ptr<IndexFile> index;
  if (IndexFile::open(w, dir + "/SHARED.NDX", index) != 0) return 3;
  index->setCode(testBlock(kOpFieldValue, 0), {});
  w.indexes.push_back(std::move(index));
  for (int i = 0; i < kPerProgram; ++i) {
    if (appendBlank(w) != 0) return 4;
    char key[16];
    std::snprintf(key, sizeof key, "K%04d%d", i, which);
    VariableRecord& f = w.fields[0];
    putText(f, key, std::strlen(key));
    w.changeFlags |= kRecordChanged;
    if (leaveRecord(w) != 0) return 5;
  }
  return closeTable(db, 0) == 0 ? 0 : 6;
}

TEST_F(IndexSharedTest, TwoProgramsAppendingKeepOneTree) {
  WorkArea& w = create("SHARED.DBF", {{"KEY", 'C', 10, 0}});
  auto made = createFieldIndex(w, path("SHARED.NDX"));
  ASSERT_TRUE(made);
  made.reset();
  ASSERT_EQ(closeTable(db_, 0), 0);
  fileCloseAll();
  pid_t children[2];
  for (int which = 0; which < 2; ++which) {
    children[which] = fork();
    ASSERT_GE(children[which], 0);
    if (children[which] == 0) _exit(appendInChild(dir_, which));
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  WorkArea& r = open("SHARED.DBF");
  ASSERT_EQ(r.recordCount, 2u * kPerProgram);
  std::unique_ptr<IndexFile> index;
  ASSERT_EQ(IndexFile::open(r, path("SHARED.NDX"), index), 0);
  index->setCode(testBlock(kOpFieldValue, 0), {});
  std::vector<uint32_t> order = walkIndex(*index);
  ASSERT_EQ(order.size(), 2u * kPerProgram);
  std::set<uint32_t> seen(order.begin(), order.end());
  EXPECT_EQ(seen.size(), order.size());
  std::string previous;
  for (uint32_t n : order) {
    ASSERT_EQ(readRecord(r, n), 0);
    std::string key = fieldText(r.fields[0]);
    EXPECT_LT(previous, key) << n;
    previous = key;
  }
}

TEST_F(IndexSharedTest, ASearchSeesAnotherWritersChange) {
  WorkArea& w = create("SEEN.DBF", {{"KEY", 'C', 10, 0}});
  auto writer = createFieldIndex(w, path("SEEN.NDX"));
  ASSERT_TRUE(writer);
  std::unique_ptr<IndexFile> reader;
  ASSERT_EQ(IndexFile::open(w, path("SEEN.NDX"), reader), 0);
  auto key = [](const char* text) {
    std::string k = text;
    k.resize(10, ' ');
    return k;
  };
  for (uint32_t n = 1; n <= 40; ++n) {
    char text[16];
    std::snprintf(text, sizeof text, "B%03u", n);
    ASSERT_EQ(writer->insertKey(key(text), n), 0);
  }
  uint32_t record = 0;
  ASSERT_EQ(reader->searchKey(key("B001"), record), 0);  // the reader caches the path
  ASSERT_EQ(writer->insertKey(key("A"), 41), 0);         // into the same first leaf
  ASSERT_EQ(reader->searchKey(key("A"), record), 0);
  EXPECT_EQ(record, 41u);
  ASSERT_EQ(writer->deleteKey(key("B001"), 1), 0);
  EXPECT_EQ(reader->searchKey(key("B001"), record), kErrKeyNotFoundOrEmpty);
  ASSERT_EQ(reader->first(record), 0);
  EXPECT_EQ(record, 41u);
}

}  // namespace
}  // namespace quorix::dbtest
