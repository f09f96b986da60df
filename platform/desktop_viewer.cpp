/*
 * Starts xdg-open, found through PATH, and blocks until it exits; the result reflects that exit
 * status, not whether a viewer really showed the document.
 */
#include "platform/desktop_viewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace quorix::platform {

bool openWithDesktopViewer(const std::string& path) {
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return false;
  int status = 0;
  // A signal may interrupt the wait; EINTR tries again so that the child is still reaped.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quorix::platform
