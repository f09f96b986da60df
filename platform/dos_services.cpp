/*
 * Gives fixed answers for the DOS version and drive, and maps the directory services onto the
 * process's working directory.
 */
#include "platform/dos_services.h"

#include <unistd.h>

#include <vector>

namespace quorix::platform {

int dosVersion() { return 500; }

std::string currentDrive() { return "C:"; }

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  // Any getcwd failure doubles the buffer and tries again; past 1 MB the answer is ".".
  while (!::getcwd(buffer.data(), buffer.size())) {
    if (buffer.size() > (1u << 20)) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool changeDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

}  // namespace quorix::platform
