// The interpreter's loops make no heap allocation per statement: each
// program runs in this process twice, with two iteration counts, and both
// runs must allocate exactly as often. A program whose statements allocate
// shows the difference in iterations times allocations per iteration.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "host/program_name.h"
#include "host/run_cycle.h"
#include "tests/bench_alloc/counting_allocator.h"
#include "tests/support/run_process.h"
#include "ui/frontend.h"

namespace quorix {
namespace {

struct LoopProgram {
  const char* name;
  const char* text;                           // "@N@" stands for the iteration count
  std::function<std::string(long n)> result;  // what the program prints
};

std::string whole(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f.", v);
  return text;
}

// The same loops as the benchmarks in bench/programs, smaller.
const LoopProgram kPrograms[] = {
    {"numeric",
     "j = 0\n"
     "x = 0.0\n"
     "FOR i = 1 TO @N@\n"
     "  j = j + 7\n"
     "  IF j > 1000\n"
     "    j = j - 1000\n"
     "  ENDIF\n"
     "  x = x + i * 0.5\n"
     "NEXT\n"
     "? x\n",
     [](long n) { return whole(0.25 * static_cast<double>(n) * static_cast<double>(n + 1)); }},
    {"strings",
     "s = \"\"\n"
     "c = 0\n"
     "k = 0\n"
     "FOR i = 1 TO @N@\n"
     "  k = k + 1\n"
     "  IF k > 26\n"
     "    k = 1\n"
     "  ENDIF\n"
     "  s = s + SUBSTR(\"abcdefghijklmnopqrstuvwxyz\", k, 3)\n"
     "  s = UPPER(s)\n"
     "  IF LEN(s) > 60\n"
     "    s = SUBSTR(s, 31)\n"
     "  ENDIF\n"
     "  f = \"XYZ\" $ s\n"
     "  IF f\n"
     "    c = c + 1\n"
     "  ENDIF\n"
     "NEXT\n"
     "? LEN(s) + c\n",
     [](long n) {
       std::string s;
       long c = 0, k = 0;
       const std::string letters = "abcdefghijklmnopqrstuvwxyz";
       for (long i = 1; i <= n; ++i) {
         if (++k > 26) k = 1;
         s += letters.substr(static_cast<size_t>(k - 1), 3);
         for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         if (s.size() > 60) s = s.substr(30);
         if (s.find("XYZ") != std::string::npos) ++c;
       }
       return std::to_string(static_cast<long>(s.size()) + c);
     }},
    {"calls",
     "t = 0\n"
     "FOR r = 1 TO @N@\n"
     "  t = t + fib(5)\n"
     "NEXT\n"
     "? t\n"
     "RETURN\n"
     "FUNCTION fib\n"
     "PARAMETERS n\n"
     "IF n < 2\n"
     "  RETURN n\n"
     "ENDIF\n"
     "RETURN fib(n - 1) + fib(n - 2)\n",
     [](long n) { return std::to_string(5 * n); }},
    {"arrays",
     "DECLARE a[10]\n"
     "t = 0\n"
     "FOR r = 1 TO @N@\n"
     "  FOR i = 1 TO 10\n"
     "    a[i] = i + r\n"
     "    t = t + a[i]\n"
     "  NEXT\n"
     "NEXT\n"
     "? t\n",
     [](long n) { return std::to_string(55 * n + 5 * n * (n + 1)); }},
    // Elements copied between arrays: texts of the pool, longer than a
    // short string keeps in place, stored into elements that hold them.
    {"array_copies",
     "DECLARE a[2], b[2]\n"
     "a[1] = \"a text longer than fifteen\"\n"
     "a[2] = \"another one, also long\"\n"
     "t = 0\n"
     "FOR i = 1 TO @N@\n"
     "  z = ACOPY(a, b)\n"
     "  t = t + LEN(b[1]) + LEN(b[2])\n"
     "NEXT\n"
     "? t\n",
     [](long n) { return std::to_string(48 * n); }},
};

// Test names and failure messages show the program's name.
void PrintTo(const LoopProgram& p, std::ostream* os) { *os << p.name; }

// Iteration counts with the same number of digits and results of the same
// length, so that loading and printing allocate alike in both runs.
constexpr long kFewer = 2000;
constexpr long kMore = 3000;

std::string withCount(const std::string& text, long n) {
  std::string out = text;
  const std::string mark = "@N@";
  for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark))
    out.replace(at, mark.size(), std::to_string(n));
  return out;
}

class SteadyStateAllocation : public ::testing::TestWithParam<LoopProgram> {
 protected:
  static void SetUpTestSuite() {
    FrontendOptions options;
    options.batch = true;
    options.keysGiven = true;  // no key is read; stdin stays untouched
    setFrontendOptions(options);
  }

  void SetUp() override {
    if (!test::allocationCountingAvailable())
      GTEST_SKIP() << "a sanitizer owns malloc in this build, so allocations cannot be "
                      "counted; the normal build runs this test";
    dir_ = test::makeTempDir();
    // Every run listens for DDE partners and clears the sockets of dead
    // processes first: a directory of its own keeps what other tests leave
    // there out of the count.
    setenv("QUORIX_DDE_DIR", (dir_ + "/dde").c_str(), 1);
  }

  // Writes the program for `n` iterations; returns its path.
  std::string write(const LoopProgram& p, long n) {
    std::string path = dir_ + "/" + p.name + std::to_string(n) + ".prg";
    test::writeText(path, withCount(p.text, n));
    return path;
  }

  struct Run {
    int status;
    long allocations;
    std::string out;
  };

  // Runs a program in this process with its console output in a file.
  Run run(const std::string& path) {
    const std::string outPath = path + ".out";
    std::fflush(stdout);
    std::cout.flush();
    FILE* capture = std::fopen(outPath.c_str(), "w");
    const int saved = dup(1);
    dup2(fileno(capture), 1);
    // A run writes its program's name into the program-name field, which
    // would make the next run take it for a linked copy: put the generic
    // marker back first.
    setProgramNameField(".@@$$$@@.");
    test::startCountingAllocations();
    const int status = runProgramCycle(path);
    const long allocations = test::stopCountingAllocations();
    std::fflush(stdout);
    std::cout.flush();
    dup2(saved, 1);
    close(saved);
    std::fclose(capture);
    return {status, allocations, test::readText(outPath)};
  }

  std::string dir_;
};

TEST_P(SteadyStateAllocation, AllocationsDoNotGrowWithIterations) {
  const LoopProgram& p = GetParam();
  const std::string fewer = write(p, kFewer), more = write(p, kMore);
  // A first run of each settles what is set up once per process and once
  // per program file (the in-memory copy of a compiled source).
  for (const std::string& path : {fewer, more}) {
    Run warm = run(path);
    ASSERT_EQ(warm.status, 0) << warm.out;
  }
  Run a = run(fewer);
  Run b = run(more);
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(b.status, 0) << b.out;
  // The loops really ran: each printed its result.
  EXPECT_NE(a.out.find(p.result(kFewer)), std::string::npos) << a.out;
  EXPECT_NE(b.out.find(p.result(kMore)), std::string::npos) << b.out;
  EXPECT_EQ(a.allocations, b.allocations)
      << (b.allocations - a.allocations) << " more allocations for " << (kMore - kFewer)
      << " more iterations";
}

INSTANTIATE_TEST_SUITE_P(Loops, SteadyStateAllocation, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter itself sees allocations, or equal counts above would prove
// nothing.
TEST(CountingAllocator, SeesAllocations) {
  if (!test::allocationCountingAvailable()) GTEST_SKIP() << "sanitizer build";
  test::startCountingAllocations();
  std::vector<std::string> made;
  made.reserve(10);
  for (int i = 0; i < 10; ++i) made.emplace_back(100, 'x');
  EXPECT_EQ(test::stopCountingAllocations(), 11);  // the vector and its ten strings
}

}  // namespace
}  // namespace quorix
