// Replacing a whole file (MEMOWRIT): the new contents arrive whole or the
// old ones stay, and no temporary file is left behind either way.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <set>
#include <string>

#include "db/file_replace.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

const std::string kOld = "the old contents, which a failed write must not cost\r\n";

std::set<std::string> namesIn(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

class FileReplaceTest : public EngineTest {};

TEST_F(FileReplaceTest, ANewFileHoldsTheText) {
  EXPECT_EQ(replaceFileContents(path("new.txt"), "fresh", 5), 0);
  EXPECT_EQ(readFile(path("new.txt")), "fresh");
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"new.txt"});
}

TEST_F(FileReplaceTest, AShorterTextReplacesAllOfALongerFileAndKeepsItsPermissions) {
  writeFile(path("old.txt"), kOld);
  chmod(path("old.txt").c_str(), 0640);
  EXPECT_EQ(replaceFileContents(path("old.txt"), "short", 5), 0);
  EXPECT_EQ(readFile(path("old.txt")), "short");
  struct stat st {};
  ASSERT_EQ(stat(path("old.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"old.txt"});
}

// The write stops part-way (the process may not make files longer than
// 64 bytes): a file rewritten in place would be left cut short.
TEST_F(FileReplaceTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  writeFile(path("old.txt"), kOld);
  const std::string target = path("old.txt");
  runInChild(
      [&](std::string& why) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
          why = "setrlimit failed";
          return false;
        }
        const std::string text(1000, 'n');
        const int error = replaceFileContents(target, text.data(), text.size());
        if (error != EFBIG) why = "expected EFBIG, got " + std::to_string(error);
        return error == EFBIG;
      },
      false);
  EXPECT_EQ(readFile(target), kOld);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"old.txt"});
}

TEST_F(FileReplaceTest, ADirectoryIsRefusedAndKeepsWhatItHolds) {
  ASSERT_EQ(mkdir(path("box").c_str(), 0755), 0);
  writeFile(path("box/keep.txt"), kOld);
  EXPECT_EQ(replaceFileContents(path("box"), "x", 1), EISDIR);
  EXPECT_EQ(readFile(path("box/keep.txt")), kOld);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"box"});
}

// A read-only file in a directory anyone may write: the rename would
// replace it, so it is refused before anything is written.
TEST_F(FileReplaceTest, AFileThisProcessMayNotWriteIsRefused) {
  writeFile(path("locked.txt"), kOld);
  chmod(path("locked.txt").c_str(), 0444);
  const std::string target = path("locked.txt");
  runInChild(
      [&](std::string& why) {
        const int error = replaceFileContents(target, "x", 1);
        if (error != EACCES) why = "expected EACCES, got " + std::to_string(error);
        return error == EACCES;
      },
      true);
  EXPECT_EQ(readFile(target), kOld);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"locked.txt"});
}

TEST_F(FileReplaceTest, ALinkIsFollowedToTheFileItNames) {
  writeFile(path("real.txt"), kOld);
  ASSERT_EQ(symlink("real.txt", path("link.txt").c_str()), 0);
  EXPECT_EQ(replaceFileContents(path("link.txt"), "via link", 8), 0);
  EXPECT_EQ(readFile(path("real.txt")), "via link");
  struct stat st {};
  ASSERT_EQ(lstat(path("link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
}  // namespace quorix::dbtest
