/*
 * Runs a copy as a series of checks followed by a guarded write. Names are first resolved to their
 * spelling on disk, then open files, unsuitable sources and unsuitable targets are refused before
 * anything is created. From there `result` carries the first error through the mode, copy, sync
 * and rename steps, each of which runs only if those before it succeeded.
 */
#include "db/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/error_numbers.h"
#include "db/open_files.h"
#include "db/path_case.h"

namespace quorix {
namespace {

constexpr size_t kCopyBlock = 32752;

// Closes a descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// write may take only part of the bytes, so the loop goes on from where it stopped; an interrupted
// call is repeated.
bool writeAll(int fd, const char* data, size_t count) {
  while (count > 0) {
    ssize_t n = write(fd, data, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// Copies what `from` holds into `to`: 0 or 26.
int copyBytes(int from, int to) {
  std::vector<char> block(kCopyBlock);
  for (;;) {
    ssize_t n = read(from, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return kErrFileWriteError;
    if (n == 0) return 0;
    if (!writeAll(to, block.data(), static_cast<size_t>(n))) return kErrFileWriteError;
  }
}

}  // namespace

int copyFile(const std::string& sourceName, const std::string& targetName) {
  const std::string source = resolvePathCase(sourceName);
  const std::string target = resolvePathCase(targetName, true);
  if (isOpenFile(source) || isOpenFile(target)) return kErrFileOpenInWorkArea;
  Descriptor in;
  in.fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in.fd < 0) return kErrFileNotOpenedOrCreated;
  struct stat from {};
  if (fstat(in.fd, &from) != 0 || !S_ISREG(from.st_mode)) return kErrFileNotOpenedOrCreated;
  struct stat to {};
  const bool targetExists = stat(target.c_str(), &to) == 0;
  // Device and inode are compared because two different paths, such as hard links, can name one
  // file.
  if (targetExists && to.st_dev == from.st_dev && to.st_ino == from.st_ino)
    return kErrFileNotOpenedOrCreated;
  if (targetExists && !S_ISREG(to.st_mode)) return kErrFileNotOpenedOrCreated;

  const size_t slash = target.find_last_of('/');
  // The temporary shares the target's directory because rename cannot move a file across file
  // systems.
  std::string temporary =
      (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) +
      ".quorix-copy-XXXXXX";
  Descriptor out;
  out.fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (out.fd < 0) return kErrFileNotOpenedOrCreated;
  // The copy keeps the target's permissions, or takes the source's.
  const mode_t mode = (targetExists ? to.st_mode : from.st_mode) & 07777;
  // mkostemp creates the file readable and writable by its owner alone, so the wanted mode must be
  // set explicitly.
  int result = fchmod(out.fd, mode) == 0 ? copyBytes(in.fd, out.fd) : kErrFileNotOpenedOrCreated;
  // The bytes are forced to disk before the rename, so the target's name is not given to data
  // still waiting to be written.
  if (result == 0 && fsync(out.fd) != 0) result = kErrFileWriteError;
  if (result == 0 && close(out.fd) != 0) result = kErrFileWriteError;
  out.fd = -1;
  if (result == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
    result = kErrFileNotOpenedOrCreated;
  if (result != 0) unlink(temporary.c_str());
  return result;
}

}  // namespace quorix
