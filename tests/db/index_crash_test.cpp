// A program killed while it inserts keys leaves an index that opens and
// walks cleanly, in order, with every key whose insert had finished. (A
// kill lands inside the few writes of one insert only now and then, so
// this checks the outcome, not each order of the writes.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "index_test_support.h"

namespace quorix::dbtest {
namespace {

class IndexCrashTest : public EngineTest {};

std::string keyOf(uint32_t i) {
  char text[16];
  std::snprintf(text, sizeof text, "K%07u  ", (i * 7919u) % 1000003u);
  return text;
}

TEST_F(IndexCrashTest, KillDuringInsertsLosesNoFinishedKey) {
  WorkArea& w = create("KEYS.DBF", {{"KEY", 'C', 10, 0}});
  auto made = createFieldIndex(w, path("KEYS.NDX"));
  ASSERT_TRUE(made);
  made.reset();
  ASSERT_EQ(closeTable(db_, 0), 0);
  fileCloseAll();
  uint32_t from = 1;
  for (uint32_t killAt : {700u, 1900u, 2600u, 4100u}) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      fileTableInit(20);
      if (openTable(db_, 0, path("KEYS.DBF")) != 0) _exit(1);
      std::unique_ptr<IndexFile> index;
      if (IndexFile::open(*db_.areas[0], path("KEYS.NDX"), index) != 0) _exit(2);
      for (uint32_t i = from;; ++i) {
        if (index->insertKey(keyOf(i), i) != 0) _exit(3);
        if (write(progress[1], &i, sizeof i) != sizeof i) _exit(4);
      }
    }
    close(progress[1]);
    uint32_t reported = 0, n = 0;
    while (reported < killAt && read(progress[0], &n, sizeof n) == sizeof n) reported = n;
    kill(child, SIGKILL);
    while (read(progress[0], &n, sizeof n) == sizeof n) reported = n;
    close(progress[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    WorkArea& r = open("KEYS.DBF");
    std::unique_ptr<IndexFile> index;
    ASSERT_EQ(IndexFile::open(r, path("KEYS.NDX"), index), 0) << killAt;
    std::set<uint32_t> present;
    std::string previous;
    uint32_t record = 0;
    int result = index->first(record);
    for (; result == 0; result = index->next(record)) {
      EXPECT_LE(previous, index->currentKey());
      EXPECT_EQ(index->currentKey(), keyOf(record));
      previous = index->currentKey();
      present.insert(record);
    }
    EXPECT_EQ(result, kErrEndOfFile) << killAt;
    for (uint32_t i = 1; i <= reported; ++i) ASSERT_TRUE(present.count(i)) << i << " " << killAt;
    // The next round goes on after the last key that may be there.
    from = std::max(reported, present.empty() ? 0 : *present.rbegin()) + 1;
    index.reset();
    ASSERT_EQ(closeTable(db_, 0), 0);
    fileCloseAll();
  }
}

}  // namespace
}  // namespace quorix::dbtest
