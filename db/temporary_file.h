// Scratch files of long operations (the runs of a sort, the work table of
// PACK, the output of COPY). A name is a prefix, a three-digit number and
// ".TMP"; the file is created exclusively and the number moves on while a
// name is taken, so two runtimes sharing a directory never write into one
// file. The file is removed when its owner goes.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace quorix {

// TMPDIR when it names a directory, else /tmp.
std::string systemTemporaryDirectory();
// The directory part of a path ("." for a bare name).
std::string directoryOfPath(const std::string& path);

class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&& other) noexcept;

  // Creates "<prefix>NNN<extension>" in `directory` (empty: the system
  // temporary directory). 0, or the runtime error number of the failure.
  int create(const std::string& prefix, const std::string& directory = "",
             const std::string& extension = ".TMP");
  // Whole-buffer I/O at an offset; 0 or an error number (short reads are
  // errors: the caller knows what it wrote).
  int writeAt(const void* bytes, size_t count, off_t offset);
  int readAt(void* bytes, size_t count, off_t offset);
  // Closes and removes the file now.
  void remove();
  int descriptor() const { return fd_; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace quorix
