// End to end: programs built from listings run with quorix --batch.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "compiler/fst_writer.h"
#include "compiler/listing.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

using test::ProcessResult;

class DispatcherRun : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::makeTempDir(); }

  std::string writeProgram(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = dir_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
  }

  std::string assemble(const std::string& name, const std::string& listing) {
    std::vector<uint8_t> bytes;
    std::string diagnostics;
    EXPECT_TRUE(assembleListing(listing, name, bytes, diagnostics)) << diagnostics;
    return writeProgram(name, bytes);
  }

  ProcessResult run(const std::string& program, std::vector<std::string> options = {},
                    std::vector<std::string> env = {}) {
    std::vector<std::string> argv = {test::binDir() + "/quorix", "--batch"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(program);
    return test::runProcess(argv, "", env);
  }

  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  std::string dir_;
};

// Two failing statements on lines 3 and 4.
const char* kTwoErrors =
    "  CL_LINE 3 CL_UNSUPPORTED\n"
    "  CL_LINE 4 CL_UNSUPPORTED\n"
    "  END\n";

TEST_F(DispatcherRun, ErrorBoxShowsMessageAndProgramLine) {
  ProcessResult r = run(assemble("errs.fst", kTwoErrors), {"--answer", "ignore,ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Clause or statement not supported."), std::string::npos) << r.err;
  EXPECT_EQ(count(r.err, "Program-ERRS, Line 3."), 1) << r.err;
  EXPECT_EQ(count(r.err, "Program-ERRS, Line 4."), 1) << r.err;
}

TEST_F(DispatcherRun, RetryRunsTheStatementAgain) {
  ProcessResult r = run(assemble("errs.fst", kTwoErrors), {"--answer", "retry,ignore,ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count(r.err, "Program-ERRS, Line 3."), 2) << r.err;
  EXPECT_EQ(count(r.err, "Program-ERRS, Line 4."), 1) << r.err;
}

TEST_F(DispatcherRun, AbortTerminatesWithNonZeroStatus) {
  ProcessResult r = run(assemble("errs.fst", kTwoErrors));  // no answer: Abort
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Terminated!!"), std::string::npos) << r.out;
  EXPECT_EQ(count(r.err, "Line 4."), 0) << r.err;
}

TEST_F(DispatcherRun, MissingErrorFileStandsInWithItsOwnText) {
  std::string empty = test::makeTempDir();
  ProcessResult r = run(assemble("errs.fst", kTwoErrors), {"--answer", "ignore,ignore"},
                        {"QUORIX_DATA_DIR=" + empty});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Can't Open ERR.DAT, Error 145"), std::string::npos) << r.err;
}

TEST_F(DispatcherRun, FatalErrorEndsTheProcessWhateverTheAnswer) {
  // An error file whose record 145 carries the fatal flag.
  std::string data = test::makeTempDir();
  std::string file(62 * 149 + 36, ' ');
  file.replace(62 * 145 + 36, 10, "Deadly one");
  file[62 * 145 + 36 + 61] = '5';
  test::writeText(data + "/ERR.DAT", file);
  ProcessResult r = run(assemble("errs.fst", kTwoErrors), {"--answer", "ignore,ignore"},
                        {"QUORIX_DATA_DIR=" + data});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("Deadly one."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Program-ERRS, Line 3...Fatal..."), std::string::npos) << r.err;
  EXPECT_EQ(count(r.err, "Line 4."), 0) << r.err;
}

TEST_F(DispatcherRun, EndStatementEndsTheProgram) {
  ProcessResult r = run(assemble("end.fst", "  END\n  CL_LINE 9 CL_UNSUPPORTED\n  END\n"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("Line 9"), std::string::npos) << r.err;
}

TEST_F(DispatcherRun, NonNegativeStatusGoesOnInTheSameStatement) {
  // The trap returns 1, so the clause after it still runs.
  ProcessResult r = run(assemble("trap.fst", "  CL_LINE 7 STMT 192 CL_UNSUPPORTED\n  END\n"),
                        {"--keys", "x", "--answer", "ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("OOps, in a no op!!, Line number is 7"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Line 7."), std::string::npos) << r.err;
}

TEST_F(DispatcherRun, MissingProgramFile) {
  ProcessResult r = run(dir_ + "/nope");
  EXPECT_EQ(r.status, 4);
  EXPECT_NE(r.out.find("The overlay file "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("NOPE.FST does not exist."), std::string::npos) << r.out;
}

// A directory opens like a file; only reading it fails.
TEST_F(DispatcherRun, DirectoryGivenAsTheProgramFailsToLoad) {
  ASSERT_EQ(mkdir((dir_ + "/prog.fst").c_str(), 0755), 0);
  ProcessResult r = run(dir_ + "/prog.fst");
  EXPECT_EQ(r.status, 4) << r.err;
  EXPECT_NE(r.out.find("The program file " + dir_ + "/prog.fst is a directory."), std::string::npos)
      << r.out;
}

TEST_F(DispatcherRun, TruncatedProgramFailsCleanly) {
  std::vector<uint8_t> bytes;
  std::string diagnostics;
  ASSERT_TRUE(assembleListing(kTwoErrors, "t", bytes, diagnostics));
  for (size_t n : {size_t{0}, size_t{16}, size_t{31}, bytes.size() / 2, bytes.size() - 1}) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    ProcessResult r = run(writeProgram("cut.fst", cut));
    EXPECT_EQ(r.status, 4) << "cut at " << n << r.err;
    // The file is there: it is named as given, with why it is refused.
    EXPECT_NE(r.out.find("The program file " + dir_ + "/cut.fst is damaged: "), std::string::npos)
        << "cut at " << n << r.out;
  }
}

TEST_F(DispatcherRun, MalformedCodeRaisesError44) {
  struct Case {
    const char* what;
    std::vector<int16_t> code;
  };
  const Case cases[] = {
      {"statement of length 0", {0, 5, 1, -2, 2, -1}},
      {"statement past the end", {40, 5, 1, -2}},
      {"missing end word", {3, 528, 1, 2, -1}},
      {"code between the groups", {3, 300, -2, 2, -1}},
      {"code above the clause items", {3, 600, -2, 2, -1}},
      {"undefined item 41", {3, 41, -2, 2, -1}},
      {"inline text without NUL", {4, 14, 0x4141, -2}},
      {"operand past the statement", {3, 528, -2, 2, -1}},
      {"jump outside the code", {5, 5, 3000, 68, -2, 2, -1}},
  };
  for (const Case& c : cases) {
    FstWriter w;
    w.code() = c.code;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(w.build(bytes));
    ProcessResult r = run(writeProgram("bad.fst", bytes));
    EXPECT_EQ(r.status, 1) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find("Malformed code, or no key, memo file, feature or directory."),
              std::string::npos)
        << c.what << "\n"
        << r.err;
  }
}

TEST_F(DispatcherRun, StackOverflowIsAnOrderlyError) {
  std::string listing = "  CL_LINE 2";
  for (int i = 0; i < 400; ++i) listing += " OP_INT 1";
  listing += " STMT 91\n  END\n";
  ProcessResult r = run(assemble("deep.fst", listing));
  EXPECT_NE(r.err.find("The evaluation stack is full"), std::string::npos) << r.err;
  EXPECT_NE(r.status, 0);
  EXPECT_LT(r.status, 128) << "crashed";
}

// A picture value (here from the constant pool) is shown by the picture
// windows, which this runtime lacks: SAY and ? stop with that error
// instead of writing nothing, and the program goes on after each. The
// pool string at offset 1 stands in for a picture: its first two bytes
// give a size of 261 bytes, all inside the pool.
// A picture whose header disagrees with its own length (261 bytes for a
// bitmap type 0x4141) is refused where it would be drawn, by SAY and by ?,
// and the program goes on.
TEST_F(DispatcherRun, AMalformedPictureIsRefusedWhereItIsDrawn) {
  const std::string picture = "\\x05\\x01" + std::string(300, 'A');
  ProcessResult r = run(
      assemble("pict.fst", "  CL_LINE 1 OP_STR \"" + picture +
                               "\" STMT 91\n"
                               "  CL_LINE 2 OP_PICT 1 STMT 74\n"
                               "  CL_LINE 3 OP_BLOCK { OP_PICT 1 } CL_EXPR_LIST 1 STMT 69\n"
                               "  CL_LINE 4 OP_BLOCK { OP_STR \"after\" } CL_EXPR_LIST 1 STMT 69\n"
                               "  END\n"),
      {"--answer", "ignore,ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(count(r.err, "Invalid picture"), 2) << r.err;
  EXPECT_EQ(count(r.err, "Program-PICT, Line 2."), 1) << r.err;
  EXPECT_EQ(count(r.err, "Program-PICT, Line 3."), 1) << r.err;
  EXPECT_NE(r.out.find("after"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace quorix
