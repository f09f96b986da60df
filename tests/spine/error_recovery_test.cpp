// Errors inside routines and nested runs: where execution goes on, and what
// the ON ERROR routine sees.
#include <gtest/gtest.h>

#include "tests/support/run_process.h"

namespace quorix {
namespace {

using test::ProcessResult;

ProcessResult runSource(const std::string& source, std::vector<std::string> options) {
  std::string dir = test::makeTempDir();
  test::writeText(dir + "/case.prg", source);
  std::vector<std::string> argv = {test::binDir() + "/quorix", "--batch"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(dir + "/case.prg");
  return test::runProcess(argv);
}

// An error two routines deep inside a user function: Ignore returns from
// the innermost routine, and since the function's own run was abandoned the
// program goes on after the statement that called it. Running on inside the
// dead function would end the program at its RETURN.
TEST(ErrorRecovery, IgnoreInsideANestedRunGoesOnAfterTheCallingStatement) {
  ProcessResult r = runSource(
      "? 'start'\n"
      "y = F()\n"
      "? 'after'\n"
      "? 'end'\n"
      "FUNCTION F\n"
      "DO P\n"
      "? 'in F after P'\n"
      "RETURN 5\n"
      "PROCEDURE P\n"
      "z = 1 / 0\n"
      "? 'in P'\n"
      "RETURN\n",
      {"--answer", "ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\nstart\nafter\nend\n");
  EXPECT_NE(r.err.find("Program-P, Line 10."), std::string::npos) << r.err;
}

TEST(ErrorRecovery, OnErrorRoutineSeesTheErrorAndTheProgramGoesOn) {
  ProcessResult r = runSource(
      "ON ERROR DO HANDLER\n"
      "x = 1 / 0\n"
      "? 'continued'\n"
      "y = NOSUCHVAR + 1\n"
      "? 'end'\n"
      "PROCEDURE HANDLER\n"
      "? 'handled', ERROR(), PROCLINE()\n"
      "RETURN\n",
      {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << "no box while ON ERROR is set: " << r.err;
  EXPECT_NE(r.out.find("handled                 1                 7"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("continued"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("handled                 2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("end"), std::string::npos) << r.out;
}

TEST(ErrorRecovery, RetryInsideARoutineRunsTheCallingStatementAgain) {
  // The first call fails; Retry returns from P and runs DO P again, which
  // now finds the variable.
  ProcessResult r = runSource(
      "tries = 0\n"
      "DO P\n"
      "? 'tries', tries\n"
      "PROCEDURE P\n"
      "tries = tries + 1\n"
      "IF tries = 1\n"
      "  x = 1 / 0\n"
      "ENDIF\n"
      "RETURN\n",
      {"--answer", "retry"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("tries                 2"), std::string::npos) << r.out;
}

TEST(ErrorRecovery, ModuleNameFollowsCallsAndReturns) {
  ProcessResult r = runSource(
      "? PROCNAME()\n"
      "DO SUB\n"
      "? PROCNAME()\n"
      "PROCEDURE SUB\n"
      "? PROCNAME()\n"
      "RETURN\n",
      {});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\nCASE\nSUB\nCASE\n");
}

}  // namespace
}  // namespace quorix
