// How the runtime chooses its program: the command line, a built-in name
// written over the marker of a linked copy, or the file chooser.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "compiler/listing.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

using test::ProcessResult;

class ProgramChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::makeTempDir();
    std::vector<uint8_t> bytes;
    std::string diagnostics;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
    // program.
    ASSERT_TRUE(assembleListing("  CL_LINE 3 CL_UNSUPPORTED\n  END\n", "p", bytes, diagnostics));
    // Lower case on disk: the loader asks for PROG.FST.
    program_ = dir_ + "/prog.fst";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a child process opens it.
    std::ofstream(program_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }

  // The program's error box names it, so stderr tells which program ran.
  static bool ran(const ProcessResult& r, const char* module) {
    return r.err.find(std::string("Program-") + module + ", Line 3.") != std::string::npos;
  }

  std::string dir_, program_;
};

TEST_F(ProgramChoice, CommandLineNameWithoutExtensionGetsFst) {
  ProcessResult r = test::runProcess(
      {test::binDir() + "/quorix", "--batch", "--answer", "ignore", dir_ + "/PROG"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(ran(r, "PROG")) << r.err;
}

TEST_F(ProgramChoice, FileChooserPicksTheProgram) {
  // The answers are used in order: the path goes to the chooser, then "ignore" to the error box.
  ProcessResult r =
      test::runProcess({test::binDir() + "/quorix", "--batch", "--answer", program_ + ",ignore"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.err.find("Select an Overlay to Execute"), std::string::npos) << r.err;
  EXPECT_TRUE(ran(r, "PROG")) << r.err;
}

TEST_F(ProgramChoice, CancelledChooserEnds) {
  ProcessResult r = test::runProcess({test::binDir() + "/quorix", "--batch"});
  EXPECT_NE(r.out.find("Cancelled by operator"), std::string::npos) << r.out << r.err;
  EXPECT_NE(r.status, 0);
}

TEST_F(ProgramChoice, LinkedCopyRunsItsBuiltInProgramAndIgnoresTheCommandLine) {
  std::string runtime = test::readText(test::binDir() + "/quorix");
  const std::string marker = ".@@$$$@@.";
  size_t at = runtime.find(marker);
  ASSERT_NE(at, std::string::npos) << "no program-name field in the executable";
  ASSERT_EQ(runtime.find(marker, at + 1), std::string::npos) << "the marker must be unique";
  // At most 65 characters, so the 66-byte field keeps at least one zero byte to end the name.
  ASSERT_LT(program_.size(), 66u);
  std::string field(66, '\0');
  field.replace(0, program_.size(), program_);
  // Replaces 66 bytes with 66, so nothing else in the executable moves.
  runtime.replace(at, field.size(), field);
  std::string linked = dir_ + "/linked";
  test::writeText(linked, runtime);
  chmod(linked.c_str(), 0755);
  // No program called "other" exists in the directory, so a run that took the command line could
  // not report PROG.
  ProcessResult r = test::runProcess({linked, "--batch", "--answer", "ignore", dir_ + "/other"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(ran(r, "PROG")) << r.err;
}

}  // namespace
}  // namespace quorix
