// Runs a program of the build and captures what it printed and its status.
#pragma once
#include <string>
#include <vector>

namespace quorix::test {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// Runs `argv` (argv[0] a path) with `stdinText` on standard input.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& stdinText = "",
                         const std::vector<std::string>& extraEnv = {});

// The build's program directory (where quorix and quorixc are).
std::string binDir();

// A fresh empty directory under the system temporary directory.
std::string makeTempDir();

void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);

}  // namespace quorix::test
