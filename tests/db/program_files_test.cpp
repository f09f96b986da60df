// The program's own files: only the numbers FOPEN and FCREATE gave are
// usable, a number the runtime closed and gave out again is not, and the
// files still open are closed with the list.
#include <string>

#include "db/file_layer.h"
#include "db/program_files.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class ProgramFilesTest : public EngineTest {};

TEST_F(ProgramFilesTest, OnlyTheFilesTheProgramOpenedAreListed) {
  writeFile(path("a.txt"), "a");
  writeFile(path("b.txt"), "b");
  ProgramFiles files;
  const int own = programFileOpen(files, path("a.txt"), 3, false);
  ASSERT_GE(own, 0);
  const int runtimes = fileOpen(path("b.txt").c_str(), 3);
  ASSERT_GE(runtimes, 0);
  EXPECT_TRUE(programFileListed(files, own));
  EXPECT_FALSE(programFileListed(files, runtimes));
  EXPECT_FALSE(programFileListed(files, -1));
  EXPECT_EQ(programFileClose(files, runtimes), -1);
  EXPECT_NE(fileEntry(runtimes), nullptr);
  EXPECT_EQ(programFileClose(files, own), 0);
  EXPECT_FALSE(programFileListed(files, own));
  EXPECT_EQ(programFileClose(files, own), -1);
  fileClose(runtimes);
}

TEST_F(ProgramFilesTest, ANumberClosedUnderneathAndGivenOutAgainIsNotTheProgramsAnyMore) {
  writeFile(path("a.txt"), "a");
  writeFile(path("table.dbf"), "t");
  fileTableInit(1);
  ProgramFiles files;
  const int own = programFileOpen(files, path("a.txt"), 3, false);
  ASSERT_EQ(own, 0);
  fileCloseAll();
  const std::string table = path("table.dbf");
  ASSERT_EQ(fileOpen(table.c_str(), 3), own);
  EXPECT_FALSE(programFileListed(files, own));
  EXPECT_EQ(programFileClose(files, own), -1);
  EXPECT_NE(fileEntry(own), nullptr);
}

TEST_F(ProgramFilesTest, TheFilesStillOpenAreClosedWithTheList) {
  writeFile(path("a.txt"), "a");
  int own = -1;
  {
    ProgramFiles files;
    own = programFileOpen(files, path("new.txt"), 3, true);
    ASSERT_GE(own, 0);
    ASSERT_GE(programFileOpen(files, path("a.txt"), 0, false), 0);
  }
  EXPECT_EQ(fileEntry(own), nullptr);
  EXPECT_EQ(readFile(path("new.txt")), "");
}

}  // namespace
}  // namespace quorix::dbtest
