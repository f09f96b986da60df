// Record and file locks between processes and between work areas.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/record_locks.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class LockTest : public EngineTest {
 protected:
  // Leaves three records with N at 0 and the table closed, so that each test, and each process
  // after a fork, opens it for itself.
  void SetUp() override {
    EngineTest::SetUp();
    WorkArea& w = create("COUNTER.DBF", {{"N", 'N', 8, 0}});
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(appendBlank(w), 0);
      put(w, "N", 0);
    }
    EXPECT_EQ(closeTable(db_, 0), 0);
  }
};

// Adds 1 to record 1 `times` times, each under RLOCK() with a retry loop.
bool addUnderLock(Database& db, const std::string& table, int times, std::string& why) {
  fileTableInit(20);
  if (openTable(db, 0, table) != 0) {
    why = "open failed";
    return false;
  }
  WorkArea& w = *db.areas[0];
  if (gotoRecord(w, 1) != 0) {
    why = "go failed";
    return false;
  }
  for (int i = 0; i < times; ++i) {
    int r;
    // 29 means that another holder has the lock. The loop asks again at once and without limit,
    // and any other nonzero result ends the attempt.
    while ((r = lockCurrentRecord(w)) == 29) {
    }
    if (r != 0) {
      why = "lock gave " + std::to_string(r);
      return false;
    }
    // The sum is right only if the granted lock has refreshed the record buffer. With an older
    // value, the other process's additions would be overwritten.
    put(w, "N", fieldNumber(w.fields[0]) + 1);
  }
  // The last sum has no further lock call after it, so the close counts as part of the result.
  return closeTable(db, 0) == 0;
}

TEST_F(LockTest, TwoProcessesAddingUnderRecordLocksLoseNoUpdate) {
  std::string table = path("COUNTER.DBF");
  pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    std::string why;
    // _exit keeps the child out of the rest of the test run. Only success or failure crosses over,
    // and the child's `why` is lost.
    _exit(addUnderLock(db_, table, 10000, why) ? 0 : 1);
  }
  std::string why;
  bool mine = addUnderLock(db_, table, 10000, why);
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(mine) << why;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  fileTableInit(20);
  WorkArea& w = open("COUNTER.DBF");
  ASSERT_EQ(gotoRecord(w, 1), 0);
  // Two processes adding 10000 each make 20000, and each lost update would lower it by one.
  EXPECT_EQ(fieldNumber(w.fields[0]), 20000);
}

TEST_F(LockTest, AloneEveryLockIsGranted) {
  WorkArea& w = open("COUNTER.DBF");
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(lockCurrentRecord(w), 0);
  EXPECT_EQ(lockRecord(w, 2), 0);
  // An area's own record locks do not stand in the way of its file lock, nor the file lock in the
  // way of a record lock.
  EXPECT_EQ(lockFile(w), 0);
  EXPECT_EQ(lockCurrentRecord(w), 0);
  EXPECT_EQ(releaseLocks(w), 0);
}

TEST_F(LockTest, WorkAreasOnOneTableExcludeEachOther) {
  WorkArea& a = open("COUNTER.DBF", 0);
  WorkArea& b = open("COUNTER.DBF", 1);
  ASSERT_EQ(lockRecord(a, 1), 0);
  EXPECT_EQ(lockRecord(b, 2), 0);
  EXPECT_EQ(lockRecord(b, 1), 29);
  // A file lock conflicts with a single record lock of another area, here a's on record 1.
  EXPECT_EQ(lockFile(b), 29);
  ASSERT_EQ(releaseLocks(a), 0);
  EXPECT_EQ(lockRecord(b, 1), 0);
  EXPECT_EQ(lockFile(a), 29);
  ASSERT_EQ(releaseLocks(b), 0);
  EXPECT_EQ(lockFile(a), 0);
  EXPECT_EQ(lockRecord(b, 3), 29);
}

// The change is on disk before the lock is let go, and the next holder's
// lock shows it.
TEST_F(LockTest, GrantedLockSeesThePreviousHoldersChange) {
  WorkArea& a = open("COUNTER.DBF", 0);
  WorkArea& b = open("COUNTER.DBF", 1);
  ASSERT_EQ(gotoRecord(a, 2), 0);
  ASSERT_EQ(gotoRecord(b, 2), 0);
  ASSERT_EQ(lockCurrentRecord(a), 0);
  put(a, "N", 41);
  ASSERT_EQ(releaseLocks(a), 0);
  EXPECT_EQ(fieldNumber(b.fields[0]), 0) << "b still shows what it read";
  // Taking the lock reads the record again, without another gotoRecord.
  ASSERT_EQ(lockCurrentRecord(b), 0);
  EXPECT_EQ(fieldNumber(b.fields[0]), 41);
}

TEST_F(LockTest, LockSeesRecordsAppendedByAnotherArea) {
  WorkArea& a = open("COUNTER.DBF", 0);
  WorkArea& b = open("COUNTER.DBF", 1);
  ASSERT_EQ(lockFile(a), 0);
  ASSERT_EQ(appendBlank(a), 0);
  put(a, "N", 4);
  ASSERT_EQ(releaseLocks(a), 0);
  // The count, like the record buffer, stays as it was read until a lock is granted.
  EXPECT_EQ(b.recordCount, 3u);
  ASSERT_EQ(lockFile(b), 0);
  EXPECT_EQ(b.recordCount, 4u);
}

TEST_F(LockTest, FileLockOfAnotherProcessRefusesRecordLocks) {
  std::string table = path("COUNTER.DBF");
  // `ready` tells the parent that the lock is held, and `done` tells the child to end. Without
  // them the parent could try its locks too early or too late.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    fileTableInit(20);
    // Each step has its own exit status, so a failed child shows where it stopped.
    if (openTable(db_, 0, table) != 0 || lockFile(*db_.areas[0]) != 0) _exit(1);
    char c = 1;
    if (write(ready[1], &c, 1) != 1) _exit(2);
    if (read(done[0], &c, 1) != 1) _exit(3);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  WorkArea& w = open("COUNTER.DBF");
  EXPECT_EQ(lockRecord(w, 1), 29);
  EXPECT_EQ(lockFile(w), 29);
  ASSERT_EQ(write(done[1], &c, 1), 1);
  int status = 0;
  // The child never calls releaseLocks, so its lock goes with the process. Waiting for its end
  // comes before the last lock is tried.
  waitpid(holder, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(lockRecord(w, 1), 0) << "the holder's end lets go";
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

}  // namespace
}  // namespace quorix::dbtest
