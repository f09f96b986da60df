// The buffered file layer: entries, buffering, coherence, line reading.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "db/file_layer.h"
#include "db/os_error_map.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

// The count includes ".", ".." and the descriptor opendir itself uses, so only the difference
// between two calls means anything.
int openDescriptors() {
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  while (readdir(d)) ++n;
  closedir(d);
  return n;
}

class FileLayerTest : public EngineTest {
 protected:
  // Writes through a standard stream, so the bytes are on disk without having passed through the
  // layer under test.
  std::string file(const std::string& name, const std::string& bytes) {
    std::string p = path(name);
    writeFile(p, bytes);
    return p;
  }
};

TEST_F(FileLayerTest, OneOpenMoreThanTheTableHoldsFailsAndClosesItsHandle) {
  // Replaces the 40 entries from SetUp, so that ten opens fill the table.
  fileTableInit(10);
  std::string p = file("a", "x");
  std::vector<int> files;
  for (int i = 0; i < 10; ++i) {
    files.push_back(fileOpen(p.c_str(), 1));
    EXPECT_EQ(files.back(), i) << "entries are handed out in order";
  }
  // Taken with all ten files open; an equal count after the refused eleventh open shows that its
  // system handle was closed again.
  int before = openDescriptors();
  EXPECT_EQ(fileOpen(p.c_str(), 1), -1);
  EXPECT_EQ(lastFileError(), kErrTooManyFilesOrNotCreated);
  EXPECT_EQ(openDescriptors(), before);
  // Once the hint has reached the end, the lowest free entry comes back.
  fileClose(3);
  fileClose(7);
  EXPECT_EQ(fileOpen(p.c_str(), 1), 3);
  EXPECT_EQ(fileOpen(p.c_str(), 1), 7);
}

// SetUp left 40 entries, so the hint is far from the end: although a is free again, the next open
// gets the number after b.
TEST_F(FileLayerTest, EntriesAreNotReusedBeforeTheHintReachesTheEnd) {
  std::string p = file("a", "x");
  int a = fileOpen(p.c_str(), 1);
  int b = fileOpen(p.c_str(), 1);
  fileClose(a);
  EXPECT_EQ(fileOpen(p.c_str(), 1), b + 1);
}

TEST_F(FileLayerTest, CloseOfAnInvalidNumberDoesNothing) {
  EXPECT_EQ(fileClose(-1), 0);
  // Entries are numbered from 0, so the table size is the first number past the last entry.
  EXPECT_EQ(fileClose(fileTableSize()), 0);
}

TEST_F(FileLayerTest, OpenErrorsAreMapped) {
  EXPECT_EQ(fileOpen(path("missing").c_str(), 3), -1);
  EXPECT_EQ(lastFileError(), kErrNotFoundOrRenameFailed);
  struct Case {
    int osError, number;
  } cases[] = {
      {ENOENT, 79}, {EMFILE, 38}, {ENFILE, 38}, {EAGAIN, 29}, {EACCES, 10}, {EIO, 10}, {ENOSPC, 10},
  };
  // Checks the mapping function directly, since errors such as ENFILE or EIO are hard to provoke
  // with real files. Codes without a number of their own in this list share 10.
  for (const Case& c : cases)
    EXPECT_EQ(openErrorNumber(c.osError), c.number) << std::strerror(c.osError);
  EXPECT_EQ(fileDelete(path("missing").c_str()), 79);
  EXPECT_EQ(fileRename(path("missing").c_str(), path("x").c_str()), 79);
}

TEST_F(FileLayerTest, ReadAheadCrossingTheEndGivesNothingUnbufferedGivesTheRest) {
  std::string p = file("a", "0123456789");
  int ra = fileOpen(p.c_str(), FM_READAHEAD | FM_READWRITE);
  char buf[16] = {};
  EXPECT_EQ(fileRead(ra, buf, 4), 4);
  // The file has 10 bytes and the position is 4, so 8 more would end at 12. With read-ahead the
  // result is 0, not a short count; the unbuffered read below returns the 6 bytes left and reports
  // the end of file.
  EXPECT_EQ(fileRead(ra, buf, 8), 0);
  int plain = fileOpen(p.c_str(), 1);
  fileSeek(plain, 4, 0);
  EXPECT_EQ(fileRead(plain, buf, 8), 6);
  EXPECT_EQ(lastFileError(), kErrEndOfFile);
  EXPECT_EQ(std::string(buf, 6), "456789");
}

// Direct reads used to ignore bytes still held for write-behind.
TEST_F(FileLayerTest, DirectReadSeesBytesHeldForWriting) {
  fileSetDefaultBufferSize(512);
  std::string p = file("a", std::string(2048, '.'));
  int f = fileOpen(p.c_str(), FM_WRITEBEHIND | FM_READWRITE);
  // The four bytes at 100 to 103 are held in the 512-byte buffer, and the later read of 0 to 1023
  // spans them, so what it returns must include them although it bypasses the buffer.
  fileSeek(f, 100, 0);
  ASSERT_EQ(fileWrite(f, "HELD", 4), 4);
  std::vector<char> big(1024);
  fileSeek(f, 0, 0);
  ASSERT_EQ(fileRead(f, big.data(), 1024), 1024);  // larger than the buffer
  EXPECT_EQ(std::string(big.data() + 100, 4), "HELD");
}

// Rewriting bytes inside the buffer used to grow its fill count, so the
// flush wrote garbage past the data.
TEST_F(FileLayerTest, RewritingInsideTheBufferDoesNotGrowTheFile) {
  std::string p = path("w");
  int f = fileCreate(p.c_str(), FM_WRITEBEHIND | FM_READWRITE);
  ASSERT_EQ(fileWrite(f, "0123456789", 10), 10);
  fileSeek(f, 2, 0);
  ASSERT_EQ(fileWrite(f, "ab", 2), 2);
  // The rewrite covers offsets 2 to 3, inside the 10 bytes already held, so the fill stays 10;
  // adding the 2 written bytes would give 12. This is checked before the close, which empties the
  // buffer to disk.
  EXPECT_EQ(fileEntry(f)->bufferUsed, 10u);
  EXPECT_EQ(fileSize(f), 10);
  fileClose(f);
  EXPECT_EQ(readFile(p), "01ab456789");
}

TEST_F(FileLayerTest, DirectWritesReachTheReadAheadWindow) {
  std::string p = file("a", std::string(600, '-'));
  int f = fileOpen(p.c_str(), FM_READAHEAD | FM_READWRITE);
  char buf[8] = {};
  ASSERT_EQ(fileRead(f, buf, 4), 4);  // fills the window
  fileSeek(f, 10, 0);
  ASSERT_EQ(fileWrite(f, "NEW", 3), 3);  // read-ahead only: straight to disk
  // Offset 10 lies in the window filled by the first read, so a window left as it was would still
  // return dashes here.
  fileSeek(f, 10, 0);
  ASSERT_EQ(fileRead(f, buf, 3), 3);
  EXPECT_EQ(std::string(buf, 3), "NEW");
}

TEST_F(FileLayerTest, SharedBufferServesReadsOfHeldBytes) {
  std::string p = file("a", std::string(100, '-'));
  int f = fileOpen(p.c_str(), FM_READAHEAD | FM_WRITEBEHIND | FM_READWRITE);
  fileSeek(f, 50, 0);
  ASSERT_EQ(fileWrite(f, "xyz", 3), 3);
  char buf[4] = {};
  // Starts one byte before the held data, so a single read has to join a byte of the file with
  // three bytes not yet flushed.
  fileSeek(f, 49, 0);
  ASSERT_EQ(fileRead(f, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "-xyz");
  // Another opener sees them once they are flushed, and only they are
  // written: the bytes around them stay the other writer's.
  int other = fileOpen(p.c_str(), FM_READWRITE);
  fileSeek(other, 0, 0);
  ASSERT_EQ(fileWrite(other, "OTHER", 5), 5);
  // f may still have the old dashes of the file's start in its buffer; a flush of more than the
  // three changed bytes could put them back over OTHER.
  ASSERT_EQ(fileFlush(f), 0);
  EXPECT_EQ(readFile(p).substr(0, 5), "OTHER");
  EXPECT_EQ(readFile(p).substr(50, 3), "xyz");
}

TEST_F(FileLayerTest, ManySmallRecordsThroughASmallBuffer) {
  fileSetDefaultBufferSize(512);
  std::string p = path("r");
  int f = fileCreate(p.c_str(), FM_WRITEBEHIND | FM_READWRITE);
  std::string expected;
  // 512 is no multiple of 10: 51 records take 510 bytes and the 52nd straddles the buffer's end,
  // so the 10000 bytes cross that boundary at varying points within a record.
  for (int i = 0; i < 1000; ++i) {
    char rec[11];
    std::snprintf(rec, sizeof rec, "%10d", i);
    ASSERT_EQ(fileWrite(f, rec, 10), 10);
    expected += rec;
  }
  fileClose(f);
  EXPECT_EQ(readFile(p), expected);
}

TEST_F(FileLayerTest, SwitchingBufferModesKeepsThePosition) {
  std::string p = file("a", "abcdefghij");
  int f = fileOpen(p.c_str(), FM_READAHEAD | FM_READWRITE);
  char c = 0;
  fileSeek(f, 3, 0);
  // Read-ahead may have moved the system's file position well past 3, so dropping the buffer must
  // restore the logical position: 'd' is at offset 3, and 'e' at 4 follows after switching back.
  ASSERT_EQ(fileSetMode(f, FM_READWRITE), 0);
  ASSERT_EQ(fileRead(f, &c, 1), 1);
  EXPECT_EQ(c, 'd');
  ASSERT_EQ(fileSetMode(f, FM_READAHEAD | FM_READWRITE), 0);
  ASSERT_EQ(fileRead(f, &c, 1), 1);
  EXPECT_EQ(c, 'e');
}

TEST_F(FileLayerTest, ReadLine) {
  // The result counts bytes taken from the file, not the length of the text. CR ends a line, and
  // an LF after it is counted with the next read: "a\r\n\r\nb" splits into "a\r", "\n\r" and
  // "\nb", giving 2 each time. An expanded tab still counts as one byte, so "a\tb\r" gives 4 for
  // five characters of text. A result of 0 means no line was left.
  struct Step {
    int result;
    const char* text;
  };
  struct Case {
    const char* bytes;
    bool tabs;
    std::vector<Step> steps;
  } cases[] = {
      {"x\r\n", false, {{2, "x"}, {0, ""}}},
      {"ab\r\ncd", false, {{3, "ab"}, {3, "cd"}}},
      {"a\tb\r", true, {{4, "a   b"}}},
      {"ab\x1a"
       "cd",
       false,
       {{3, "ab"}}},
      // Lines ended by LF alone, as text files on this system are.
      {"ab\ncd\n", false, {{3, "ab"}, {3, "cd"}, {0, ""}}},
      {"a\n\nb", false, {{2, "a"}, {1, ""}, {1, "b"}}},
      {"a\r\n\r\nb", false, {{2, "a"}, {2, ""}, {2, "b"}}},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file, which works because writeFile truncates and the previous
    // case closed its entry.
    std::string p = file("lines", c.bytes);
    int f = fileOpen(p.c_str(), 1);
    for (const Step& s : c.steps) {
      char buf[64];
      EXPECT_EQ(fileReadLine(buf, 60, f, c.tabs), s.result) << c.bytes;
      EXPECT_STREQ(buf, s.text) << c.bytes;
    }
    fileClose(f);
  }
}

TEST_F(FileLayerTest, TabExpansionStopsAtTheBufferEnd) {
  // Twenty tabs of 8 would expand to 160 blanks, far beyond the limit of 15.
  setFileTabSize(8);
  std::string p = file("tabs", std::string(20, '\t'));
  int f = fileOpen(p.c_str(), 1);
  char buf[17];
  std::memset(buf, '#', sizeof buf);
  fileReadLine(buf, 15, f, true);
  EXPECT_EQ(std::strlen(buf), 15u);
  // Text fills 0 to 14 and the terminator takes 15, so index 16 is the guard that must keep its
  // '#'.
  EXPECT_EQ(buf[16], '#');
  // The tab size is shared by the whole process, and ReadLine expects 4. The checks above are
  // non-fatal, so this line is reached even when one fails.
  setFileTabSize(4);
}

}  // namespace
}  // namespace quorix::dbtest

namespace quorix::dbtest {
namespace {

// Programs name files in upper case; the files may be in any case.
TEST_F(FileLayerTest, NamesAreFoundWhateverTheirCase) {
  mkdir(path("Data").c_str(), 0777);
  writeFile(path("Data/people.dbf"), "lower");
  // Only the part below the scratch directory changes case, so both a directory and a file name
  // must be matched.
  std::string upper = dir_ + "/DATA/PEOPLE.DBF";
  int f = fileOpen(upper.c_str(), 1);
  ASSERT_GE(f, 0);
  char buf[5];
  ASSERT_EQ(fileRead(f, buf, 5), 5);
  EXPECT_EQ(std::string(buf, 5), "lower");
  fileClose(f);
  // A new file keeps its name, in the directory however spelled.
  std::string created = dir_ + "/DATA/NEW.DBF";
  f = fileCreate(created.c_str(), FM_READWRITE);
  ASSERT_GE(f, 0);
  fileClose(f);
  // sizeOf asks the system with the exact spelling: 0 shows that the new file landed in the
  // existing "Data" under its upper-case name, and -1 below shows that the delete found that same
  // file.
  EXPECT_EQ(sizeOf(path("Data/NEW.DBF")), 0);
  EXPECT_EQ(fileOpen((dir_ + "/DATA/NONE.DBF").c_str(), 1), -1);
  EXPECT_EQ(lastFileError(), kErrNotFoundOrRenameFailed);
  EXPECT_EQ(fileDelete((dir_ + "/DATA/NEW.DBF").c_str()), 0);
  EXPECT_EQ(sizeOf(path("Data/NEW.DBF")), -1);
}

}  // namespace
}  // namespace quorix::dbtest
