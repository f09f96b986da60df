// ON KEY routines run from the key reader: a key assigned to a routine is
// consumed by it and never reaches the program. The no-op trap, which
// waits for a key, stands in for a statement that reads keys.
#include <gtest/gtest.h>

#include <fstream>

#include "compiler/listing.h"
#include "compiler/source_compiler.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

const char* kProgram =
    "ON KEY LABEL F2 DO help\n"
    "? \"before the wait\"\n"
    "x = 0\n"
    "? \"after the wait\"\n"
    "RETURN\n"
    "PROCEDURE help\n"
    "? \"help runs\"\n";

// The program with its line 3 replaced by the key-waiting trap.
std::string writeProgram(const std::string& dir) {
  std::vector<uint8_t> bytes;
  std::string diagnostics;
  EXPECT_TRUE(compileSource(kProgram, "keys.prg", bytes, diagnostics)) << diagnostics;
  std::string listing;
  EXPECT_TRUE(printListing(bytes, listing));
  const std::string statement = "  CL_LINE 3 OP_SLOTREF X OP_INT 0 OP_OPTION1 1 STMT 70\n";
  const size_t at = listing.find(statement);
  EXPECT_NE(at, std::string::npos) << listing;
  listing.replace(at, statement.size(), "  CL_LINE 3 STMT 192\n");
  std::vector<uint8_t> trapped;
  EXPECT_TRUE(assembleListing(listing, "keys.lst", trapped, diagnostics)) << diagnostics;
  const std::string path = dir + "/keys.fst";
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(trapped.data()), static_cast<long>(trapped.size()));
  return path;
}

test::ProcessResult run(const std::string& program, const std::string& keys) {
  return test::runProcess({test::binDir() + "/quorix", "--batch", "--keys", keys, program});
}

TEST(KeyHook, AssignedKeyRunsItsRoutineAndIsConsumed) {
  const std::string program = writeProgram(test::makeTempDir());
  test::ProcessResult r = run(program, "{F2}x");
  EXPECT_EQ(r.status, 0) << r.err;
  const size_t help = r.out.find("help runs");
  const size_t after = r.out.find("after the wait");
  ASSERT_NE(help, std::string::npos) << r.out;
  ASSERT_NE(after, std::string::npos) << r.out;
  EXPECT_LT(help, after);
  EXPECT_EQ(r.out.find("help runs", help + 1), std::string::npos) << r.out;
}

TEST(KeyHook, TheConsumedKeyDoesNotEndTheWait) {
  // F2 alone: the routine takes it, so the wait goes on and finds no key.
  const std::string program = writeProgram(test::makeTempDir());
  test::ProcessResult r = run(program, "{F2}");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.out.find("help runs"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("after the wait"), std::string::npos) << r.out;
}

TEST(KeyHook, OtherKeysReachTheProgram) {
  const std::string program = writeProgram(test::makeTempDir());
  test::ProcessResult r = run(program, "{F3}");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("help runs"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("after the wait"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace quorix
