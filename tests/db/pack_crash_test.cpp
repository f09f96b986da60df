// A process killed while it packs a table, again and again, leaves the
// table whole every time: the old records or the packed ones, never a
// table missing or cut short.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/table_rewrite.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class PackCrashTest : public EngineTest {};

constexpr uint32_t kRecords = 4000;

TEST_F(PackCrashTest, KillDuringPackLeavesTheOldTableOrTheNew) {
  for (int round = 0; round < 8; ++round) {
    WorkArea& made = create("P.DBF", {{"SEQ", 'N', 10, 0}});
    for (uint32_t i = 1; i <= kRecords; ++i) {
      ASSERT_EQ(appendBlank(made), 0);
      put(made, "SEQ", i);
      if (i % 2 == 0) {
        ASSERT_EQ(setDeleted(made, true), 0);
      }
    }
    ASSERT_EQ(closeTable(db_, 0), 0);
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(progress[0]);
      fileTableInit(20);
      if (openTable(db_, 0, path("P.DBF")) != 0) _exit(1);
      WorkArea& w = *db_.areas[0];
      for (uint32_t n = 1;; ++n) {
        if (write(progress[1], &n, sizeof n) != sizeof n) _exit(4);
        if (rewriteTable(w, false) != 0) _exit(2);
      }
    }
    close(progress[1]);
    // Killed in its first pack, or in a later one (which copies the
    // packed records again).
    const uint32_t killAt = static_cast<uint32_t>(1 + round % 4);
    uint32_t reported = 0;
    while (reported < killAt && read(progress[0], &reported, sizeof reported) == sizeof reported) {
    }
    kill(child, SIGKILL);
    close(progress[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    WorkArea& w = open("P.DBF");
    ASSERT_TRUE(w.recordCount == kRecords || w.recordCount == kRecords / 2)
        << "round " << round << ": " << w.recordCount << " records";
    const bool packed = w.recordCount == kRecords / 2;
    uint32_t n = 0;
    for (int r = goTop(w); r == 0; r = skip(w, 1)) {
      ++n;
      const uint32_t seq = packed ? 2 * n - 1 : n;
      ASSERT_EQ(fieldNumber(field(w, "SEQ")), seq) << "round " << round;
      ASSERT_EQ(w.deletedMark == '*', !packed && seq % 2 == 0) << "round " << round;
    }
    EXPECT_EQ(n, w.recordCount) << "round " << round;
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
}

}  // namespace
}  // namespace quorix::dbtest
