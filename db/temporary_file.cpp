/*
 * Owns one scratch file per object through a descriptor and a path, which create sets together and
 * remove clears together. The destructor, move assignment and create itself all go through remove,
 * so an object holds at most one file. Reads and writes take their position from the caller and do
 * not move the descriptor's own offset.
 */
#include "db/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/error_numbers.h"
#include "db/os_error_map.h"

namespace quorix {

namespace {

// Enough numbers for every scratch file a run can hold at once; beyond it
// the directory is taken to be unusable rather than scanned forever.
constexpr int kMaxNumber = 100000;

}  // namespace

std::string systemTemporaryDirectory() {
  const char* dir = std::getenv("TMPDIR");
  struct stat st {};
  if (dir && *dir && stat(dir, &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return "/tmp";
}

std::string directoryOfPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

TemporaryFile::~TemporaryFile() { remove(); }

// The source must end with -1 and an empty path; otherwise its destructor would close and unlink
// the file now held here.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {
  other.path_.clear();
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept {
  if (this != &other) {
    remove();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

int TemporaryFile::create(const std::string& prefix, const std::string& directory,
                          const std::string& extension) {
  // An earlier file goes first, so a failed create leaves the object empty.
  remove();
  std::string dir = directory.empty() ? systemTemporaryDirectory() : directory;
  if (dir.back() != '/') dir += '/';
  for (int number = 0; number < kMaxNumber; ++number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    std::string candidate = dir + prefix + digits + extension;
    // O_EXCL makes the check and the creation one step: with prefix S, an existing S000.TMP gives
    // EEXIST and S001.TMP is tried next.
    int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      fd_ = fd;
      path_ = candidate;
      return 0;
    }
    // Other failures, such as a missing directory, would not be cured by another number.
    if (errno != EEXIST) return openErrorNumber(errno);
  }
  return kErrFileNotCreatedOrOpened;
}

int TemporaryFile::writeAt(const void* bytes, size_t count, off_t offset) {
  const char* p = static_cast<const char*>(bytes);
  while (count > 0) {
    // pwrite may take fewer bytes than asked: if 60 of 100 are written, the next turn writes 40 at
    // offset plus 60.
    ssize_t n = ::pwrite(fd_, p, count, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return kErrFileWriteError;
    p += n;
    count -= static_cast<size_t>(n);
    offset += n;
  }
  return 0;
}

int TemporaryFile::readAt(void* bytes, size_t count, off_t offset) {
  char* p = static_cast<char*>(bytes);
  while (count > 0) {
    ssize_t n = ::pread(fd_, p, count, offset);
    if (n < 0 && errno == EINTR) continue;
    // Zero here is the end of the file before the buffer is full.
    if (n <= 0) return kErrFileReadError;
    p += n;
    count -= static_cast<size_t>(n);
    offset += n;
  }
  return 0;
}

void TemporaryFile::remove() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace quorix
