// End to end: programs whose expressions reach the run-time compiler, run
// with quorix --batch; the console text and the error box texts are checked.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_process.h"

namespace quorix::test {
namespace {

// Writes a program to a fresh temporary directory, runs the quorix binary on it as a child process
// and returns its exit status and both output streams. Each test passes its source through
// runSource and searches the captured text. Console output is looked for in out and error boxes in
// err. When answers are given they precede the path on the command line, as one comma-separated
// argument.
ProcessResult runSource(const std::string& name, const std::string& source,
                        const std::string& answers = "") {
  const std::string dir = makeTempDir();
  const std::string path = dir + "/" + name;
  writeText(path, source);
  std::vector<std::string> argv = {binDir() + "/quorix", "--batch"};
  if (!answers.empty()) {
    argv.push_back("--answer");
    argv.push_back(answers);
  }
  argv.push_back(path);
  return runProcess(argv);
}

TEST(BatchExpressions, MacrosCallTheProgramsOwnFunctions) {
  // The first macro runs DOUBLE(21) + 1 and prints 43. m2 is assigned after n, yet the second
  // prints <AB>, so the inner &m2 is resolved when n is run and not when it is stored.
  ProcessResult r = runSource("udf.prg",
                              "m = \"DOUBLE(21) + 1\"\n"
                              "? &m\n"
                              "n = \"'<' + UPPER(&m2) + '>'\"\n"
                              "m2 = \"'a' + 'b'\"\n"
                              "? &n\n"
                              "RETURN\n"
                              "FUNCTION DOUBLE\n"
                              "PARAMETERS x\n"
                              "RETURN x * 2\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("               43\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("<AB>"), std::string::npos) << r.out;
}

TEST(BatchExpressions, ErrorsShowTheirMessageAndLine) {
  ProcessResult r = runSource("errs.prg",
                              "? 5 / 0\n"
                              "m = \"1 +\"\n"
                              "? &m\n"
                              "? CTOD(\"02/30/90\")\n"
                              "? \"after\"\n",
                              "ignore,ignore,ignore");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Program-ERRS, Line 1."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Program-ERRS, Line 3."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Program-ERRS, Line 4."), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("after"), std::string::npos) << r.out;
}

TEST(BatchExpressions, IntegerCountersRunPast32767) {
  // The eighth addition takes n from 32767 to 32768. A counter that wrapped at 16 bits would turn
  // negative there and the loop would never end.
  ProcessResult r = runSource("count.prg",
                              "n = 32760\n"
                              "DO WHILE n < 32770\n"
                              "  n = n + 1\n"
                              "ENDDO\n"
                              "? n\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("32770"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace quorix::test
