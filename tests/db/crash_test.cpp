// A process killed in the middle of an append loop leaves a table that
// opens cleanly with every record it had appended.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/table_header.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class CrashTest : public EngineTest {};

TEST_F(CrashTest, KillDuringAppendsLosesNoWrittenRecord) {
  create("LOG.DBF", {{"SEQ", 'N', 10, 0}, {"TEXT", 'C', 30, 0}});
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::string table = path("LOG.DBF");
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(progress[0]);
    fileTableInit(20);
    if (openTable(db_, 0, table) != 0) _exit(1);
    WorkArea& w = *db_.areas[0];
    for (uint32_t i = 1;; ++i) {
      if (appendBlank(w) != 0) _exit(2);
      put(w, "SEQ", i);
      put(w, "TEXT", "record " + std::to_string(i));
      // Record i is written by the next move; report it once it is.
      if (flushRecord(w, false) != 0) _exit(3);
      if (write(progress[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  }
  close(progress[1]);
  uint32_t reported = 0, seq = 0;
  while (reported < 3000 && read(progress[0], &seq, sizeof seq) == sizeof seq) reported = seq;
  kill(child, SIGKILL);
  // Drain what was reported before the kill.
  while (read(progress[0], &seq, sizeof seq) == sizeof seq) reported = seq;
  close(progress[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string bytes = readFile(table);
  const auto* header = reinterpret_cast<const uint8_t*>(bytes.data());
  uint32_t countOnDisk = readLe32(header + 4);
  uint16_t headerLength = readLe16(header + 8);
  EXPECT_GE(countOnDisk, reported);
  EXPECT_LE(static_cast<size_t>(headerLength) + countOnDisk * 41u, bytes.size())
      << "the header never counts a record that is not there";

  WorkArea& w = open("LOG.DBF");
  EXPECT_GE(w.recordCount, reported);
  uint32_t expected = 1;
  for (int r = goTop(w); r == 0; r = skip(w, 1), ++expected) {
    ASSERT_EQ(fieldNumber(field(w, "SEQ")), expected);
    ASSERT_EQ(trimmed(fieldText(field(w, "TEXT"))), "record " + std::to_string(expected));
  }
  EXPECT_EQ(expected - 1, w.recordCount);
}

}  // namespace
}  // namespace quorix::dbtest
