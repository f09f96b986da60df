// End to end: a call site keeps the routine it found, and must still find
// the right one when the name it is given changes or the program does.
#include <gtest/gtest.h>

#include <fstream>

#include "compiler/source_compiler.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

class CallSite : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test::makeTempDir(); }

  // Compiles `source` to NAME.FST in the test directory.
  std::string compile(const std::string& name, const std::string& source) {
    std::vector<uint8_t> bytes;
    std::string diagnostics;
    EXPECT_TRUE(compileSource(source, name + ".PRG", bytes, diagnostics)) << diagnostics;
    std::string path = dir_ + "/" + name + ".FST";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return path;
  }

  // Runs `program` and gives its output as one line of words.
  std::string run(const std::string& program) {
    test::ProcessResult r = test::runProcess({test::binDir() + "/quorix", "--batch", program});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string words;
    for (size_t at = 0; at < r.out.size();) {
      size_t start = r.out.find_first_not_of(" \n", at);
      if (start == std::string::npos) break;
      size_t stop = r.out.find_first_of(" \n", start);
      if (stop == std::string::npos) stop = r.out.size();
      if (!words.empty()) words += ' ';
      words += r.out.substr(start, stop - start);
      at = stop;
    }
    return words;
  }

  std::string dir_;
};

// One macro call site given a different name at each turn, in the cases the
// look-up normalises (lower case, trailing blanks), beside fixed sites.
TEST_F(CallSite, NameChangingAtOneSiteFindsEachRoutine) {
  std::string program = compile("MAIN",
                                "FOR i = 1 TO 4\n"
                                "  nm = IIF(i = 1, \"one\", IIF(i = 2, \"TWO\", \"One  \"))\n"
                                "  nm = nm + \"()\"\n"
                                "  ? &nm\n"
                                "  ? one() + two()\n"
                                "NEXT\n"
                                "RETURN\n"
                                "FUNCTION one\n"
                                "RETURN 1\n"
                                "FUNCTION two\n"
                                "RETURN 2\n");
  EXPECT_EQ(run(program), "1 3 2 3 1 3 1 3");
}

// A sub-program with a routine of the same name: each program's calls reach
// its own routine, also after the return to the first program.
TEST_F(CallSite, EachProgramReachesItsOwnRoutine) {
  compile("SUB",
          "FOR k = 1 TO 2\n"
          "  ? one()\n"
          "NEXT\n"
          "RETURN\n"
          "FUNCTION one\n"
          "RETURN 100\n");
  std::string program = compile("MAIN",
                                "FOR i = 1 TO 2\n"
                                "  ? one()\n"
                                "NEXT\n"
                                "DO sub\n"
                                "? one()\n"
                                "RETURN\n"
                                "FUNCTION one\n"
                                "RETURN 1\n");
  EXPECT_EQ(run(program), "1 1 100 100 1");
}

}  // namespace
}  // namespace quorix
