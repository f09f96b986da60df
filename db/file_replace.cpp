#include "db/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace quorix {

namespace {

bool writeAll(int fd, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t n = write(fd, bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// The file a symbolic link leads to is the one replaced, not the link.
std::string followLinks(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

int replaceFileContents(const std::string& given, const void* bytes, size_t count) {
  const std::string path = followLinks(given);
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return EISDIR;
  if (exists && access(path.c_str(), W_OK) != 0) return errno;
  const size_t slash = path.find_last_of('/');
  std::string temporary =
      (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".quorix-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // The new file keeps the old one's permissions and, where this process
  // may give it away, its owner; a new one gets what a plain create gives.
  mode_t mode = old.st_mode & 07777;
  if (!exists) {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  // An owner that is not ours to give leaves the file ours.
  if (exists && fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
  int error = 0;
  if (fchmod(fd, mode) != 0 || !writeAll(fd, static_cast<const char*>(bytes), count) ||
      fsync(fd) != 0)
    error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace quorix
