/*
 * Starts a child program with its three standard streams on pipes, feeds it the input text, then
 * collects both outputs until each reaches its end and reaps the child. Both outputs are drained
 * in one poll loop, so a child that fills one pipe is not left blocked while the other is read.
 * The remaining helpers locate the built programs, make scratch directories and move whole files
 * to and from strings.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace quorix::test {

ProcessResult runProcess(const std::vector<std::string>& argv, const std::string& stdinText,
                         const std::vector<std::string>& extraEnv) {
  int in[2], out[2], err[2];
  if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The actions run in the order added, so these closes must follow the dup2 calls. A child that
  // kept in[1] open would hold its own standard input open and never see its end.
  for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  for (const auto& e : extraEnv) envStore.push_back(e);
  std::vector<char*> env;
  // Pointers are taken once envStore is complete, because a later push_back could move the
  // strings.
  for (auto& e : envStore) env.push_back(e.data());
  env.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0)
    throw std::runtime_error("cannot start " + argv[0]);
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends. While it held out[1] or err[1], read could not report
  // end of file and the loop below would not finish.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (!stdinText.empty()) {
    ssize_t ignored = write(in[1], stdinText.data(), stdinText.size());
    (void)ignored;
  }
  // Closing the write end is what gives the child end of input, also when there was no text.
  close(in[1]);
  ProcessResult result;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished stream stays in the array without waking
        // the loop.
        fds[i].fd = -1;
        --open;
      } else {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(n));
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by signal 9 gives 137, as a shell would report it.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string binDir() {
  if (const char* dir = std::getenv("QUORIX_BIN_DIR")) return dir;
  return QUORIX_TEST_BIN_DIR;
}

std::string makeTempDir() {
  std::string pattern =
      std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/quorix-test-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable, zero-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back(0);
  if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  return buffer.data();
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace quorix::test
