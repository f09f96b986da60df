// A program appending records without end is killed; the table opens with
// every record it wrote, and its header counts none that is missing. The
// kill at an arbitrary moment is what no program test can arrange.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/table_header.h"
#include "db_test_support.h"
#include "tests/support/run_process.h"

namespace quorix::dbtest {
namespace {

class KillDuringAppend : public EngineTest {};

const char* kAppendForever =
    "USE log\n"
    "i = 0\n"
    "DO WHILE .T.\n"
    "  APPEND BLANK\n"
    "  i = i + 1\n"
    "  REPLACE seq WITH i, text WITH \"record\"\n"
    "ENDDO\n";

TEST_F(KillDuringAppend, LosesNoWrittenRecord) {
  {
    WorkArea& w = create("LOG.DBF", {{"SEQ", 'N', 8, 0}, {"TEXT", 'C', 20, 0}});
    (void)w;
    // Closed before the fork, so that the child's program opens the table by itself.
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
  writeFile(path("append.prg"), kAppendForever);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves only by exec or _exit, so it never runs the rest of the test. If chdir or
  // exec fails, it ends with an exit status and no signal, which the WIFSIGNALED check reports.
  if (child == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    if (chdir(dir_.c_str()) != 0) _exit(126);
    std::string quorix = test::binDir() + "/quorix";
    execl(quorix.c_str(), quorix.c_str(), "--batch", "append.prg", nullptr);
    _exit(127);
  }
  const std::string table = path("LOG.DBF");
  long long seen = 0;
  // Polls every 5 ms, for about 10 seconds at most, until the header counts 3000 records. The
  // count takes bytes 4 to 7, hence the size check.
  for (int i = 0; i < 2000 && seen < 3000; ++i) {
    usleep(5000);
    std::string bytes = readFile(table);
    if (bytes.size() >= 8) seen = readLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself";
  ASSERT_GE(seen, 3000) << "the program did not append";

  std::string bytes = readFile(table);
  const auto* header = reinterpret_cast<const uint8_t*>(bytes.data());
  uint32_t counted = readLe32(header + 4);
  // File size less header length, divided by record length: the division drops a record cut short
  // at the end.
  size_t whole = (bytes.size() - readLe16(header + 8)) / readLe16(header + 10);
  EXPECT_GE(counted, seen);
  EXPECT_LE(counted, whole);
  EXPECT_GE(counted + 1, whole) << "at most the record being written is not counted";
  fileTableInit(40);
  WorkArea& w = open("LOG.DBF");
  EXPECT_EQ(w.recordCount, counted);
  uint32_t expected = 1;
  // SEQ must equal the record's position, so a gap, a repeat or a counted record still blank fails
  // here. `expected` ends one past the last record read.
  for (int rc = goTop(w); rc == 0; rc = quorix::skip(w, 1), ++expected) {
    ASSERT_EQ(fieldNumber(field(w, "SEQ")), expected);
    ASSERT_EQ(trimmed(fieldText(field(w, "TEXT"))), "record");
  }
  EXPECT_EQ(expected - 1, counted);
}

}  // namespace
}  // namespace quorix::dbtest
