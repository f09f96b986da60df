/*
 * Looks a program up in $PATH and launches it through a double fork. Both launchers end in
 * startDetached, whose result says only whether the second process could be forked, so a failing
 * exec goes unreported. startProgram therefore resolves the file first, using the same two lookup
 * steps as findProgram.
 */
#include "platform/process_start.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quorix::platform {
namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string searchPath(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
  const char* env = std::getenv("PATH");
  const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The bound is inclusive so that a trailing colon still yields an empty entry: for "/bin:" start
  // reaches 5, the size, and "./name" is tried last.
  while (start <= path.size()) {
    size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    // An empty entry is the current directory.
    std::string candidate = colon > start ? path.substr(start, colon - start) : std::string(".");
    candidate.append(1, '/').append(name);
    if (isExecutableFile(candidate)) return candidate;
    start = colon + 1;
  }
  return {};
}

bool hasDosProgramEnding(const std::string& name) {
  // Something must be left before the ending, so ".exe" alone does not count.
  if (name.size() < 5) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return end == ".exe" || end == ".com";
}

// Everything the child needs is made before fork: between fork and exec
// only async-signal-safe calls are allowed in a process with threads.
bool startDetached(const std::string& path, const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t middle = fork();
  if (middle < 0) return false;
  if (middle == 0) {
    setsid();
    const pid_t program = fork();
    // The exit status carries the result of the second fork to the waitpid below. _exit skips exit
    // handlers and stdio buffers inherited from the runtime.
    if (program != 0) _exit(program < 0 ? 1 : 0);
    const int null = open("/dev/null", O_RDONLY);
    // If descriptor 0 was closed, open may return 0 itself, which must then stay open.
    if (null >= 0 && null != STDIN_FILENO) {
      dup2(null, STDIN_FILENO);
      close(null);
    }
    // The runtime's tables and files are not the program's business.
    close_range(3, ~0U, 0);
    // Blocked and ignored signals survive exec, so both are reset or the program would inherit
    // them.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    execv(path.c_str(), args.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The name as it is found: as given, or without its DOS ending.
std::string programName(const std::string& name) {
  // The full name wins if it is found; otherwise "EDIT.EXE" becomes "EDIT", with its case kept.
  if (searchPath(name).empty() && hasDosProgramEnding(name)) return name.substr(0, name.size() - 4);
  return name;
}

}  // namespace

std::string findProgram(const std::string& name) { return searchPath(programName(name)); }

bool startShellCommand(const std::string& command) {
  return startDetached("/bin/sh", {"sh", "-c", command});
}

bool startProgram(const std::string& name, const std::vector<std::string>& arguments) {
  const std::string found = programName(name);
  const std::string path = searchPath(found);
  if (path.empty()) return false;
  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  // The program sees the name as argv[0], not the resolved path.
  argv.push_back(found);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return startDetached(path, argv);
}

}  // namespace quorix::platform
