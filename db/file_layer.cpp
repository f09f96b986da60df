#include "db/file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "db/os_error_map.h"
#include "db/path_case.h"

namespace quorix {

namespace {

int fileError = 0;

std::vector<FileEntry> gTable;  // files + 1 entries; the last is never used
int gFiles = 0;
int gHint = 0;  // entries at and above it were not used since the build
uint32_t gDefaultBufferSize = kDefaultBufferSize;

constexpr uint16_t kBufferedModes = FM_READAHEAD | FM_WRITEBEHIND;

}  // namespace

int lastFileError() { return fileError; }

void setLastFileError(int error) { fileError = error; }

namespace {

FileEntry* openEntry(int file) {
  if (file < 0 || file >= gFiles) return nullptr;
  FileEntry& e = gTable[file];
  return e.handle < 0 ? nullptr : &e;
}

bool isDirty(const FileEntry& e) { return e.dirtyEnd > e.dirtyBegin; }

// Full-length positioned I/O: the OS may return short counts on signals.
long long readAt(int fd, void* to, size_t count, int64_t offset) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = pread(fd, static_cast<uint8_t*>(to) + done, count - done,
                      offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<long long>(done);
}

bool writeAt(int fd, const void* from, size_t count, int64_t offset) {
  size_t done = 0;
  while (done < count) {
    ssize_t n = pwrite(fd, static_cast<const uint8_t*>(from) + done, count - done,
                       offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void allocateBuffer(FileEntry& e) {
  uint32_t size = gDefaultBufferSize ? gDefaultBufferSize : kDefaultBufferSize;
  while (size >= 512) {
    e.buffer = new (std::nothrow) uint8_t[size];
    if (e.buffer) break;
    size -= 512;
  }
  e.bufferSize = e.buffer ? size : 0;
  e.bufferUsed = 0;
  e.bufferStart = e.position;
  e.bufferPos = 0;
  e.dirtyBegin = e.dirtyEnd = 0;
  e.flags |= FM_CLEAN;
}

void freeBuffer(FileEntry& e) {
  delete[] e.buffer;
  e.buffer = nullptr;
  e.bufferSize = e.bufferUsed = 0;
  e.bufferStart = e.bufferPos = 0;
  e.dirtyBegin = e.dirtyEnd = 0;
}

// The window's valid bytes fit its buffer, and the changed span lies
// inside them: a flush writes nothing the window does not hold.
[[maybe_unused]] bool windowSound(const FileEntry& e) {
  return e.bufferUsed <= e.bufferSize && e.dirtyBegin <= e.dirtyEnd && e.dirtyEnd <= e.bufferUsed &&
         (e.buffer || e.bufferUsed == 0);
}

// Writes the changed span of the window. On failure the window is kept as
// it was, so nothing is lost and a later flush may succeed.
int flushWindow(FileEntry& e) {
  assert(windowSound(e));
  if (!e.buffer || !isDirty(e)) {
    e.flags |= FM_CLEAN;
    return 0;
  }
  if (!writeAt(e.handle, e.buffer + e.dirtyBegin, e.dirtyEnd - e.dirtyBegin,
               e.bufferStart + e.dirtyBegin))
    return kErrFileWriteError;
  e.dirtyBegin = e.dirtyEnd = 0;
  e.flags |= FM_CLEAN;
  return 0;
}

// Loads the window from the logical position.
int fillWindow(FileEntry& e) {
  if (int err = flushWindow(e)) return err;
  long long n = readAt(e.handle, e.buffer, e.bufferSize, e.position);
  if (n < 0) {
    e.bufferUsed = 0;
    return kErrFileReadError;
  }
  e.bufferStart = e.position;
  e.bufferUsed = static_cast<uint32_t>(n);
  e.bufferPos = 0;
  e.flags |= FM_CLEAN;
  assert(windowSound(e));
  return 0;
}

bool insideWindow(const FileEntry& e, int64_t from, int64_t count) {
  return from >= e.bufferStart &&
         from + count <= e.bufferStart + static_cast<int64_t>(e.bufferUsed);
}

// A write that went straight to the disk also lands in the window where
// they overlap, so later reads from the window see it.
void patchWindow(FileEntry& e, const uint8_t* bytes, int64_t from, int64_t count) {
  assert(windowSound(e));
  if (!e.buffer || e.bufferUsed == 0) return;
  int64_t lo = std::max(from, e.bufferStart);
  int64_t hi = std::min(from + count, e.bufferStart + static_cast<int64_t>(e.bufferUsed));
  if (lo >= hi) return;
  std::memcpy(e.buffer + (lo - e.bufferStart), bytes + (lo - from), static_cast<size_t>(hi - lo));
}

int takeEntry(int fd, const char* path, int flags) {
  int file = -1;
  if (gHint < gFiles) {
    file = gHint++;
  } else {
    for (int i = 0; i < gFiles; ++i)
      if (gTable[i].handle < 0) {
        file = i;
        break;
      }
  }
  if (file < 0) {
    close(fd);
    fileError = kErrTooManyFilesOrNotCreated;
    return -1;
  }
  FileEntry& e = gTable[file];
  e = FileEntry{};
  e.name = path;
  e.handle = fd;
  e.flags = static_cast<uint16_t>(flags);
  if (flags & kBufferedModes) allocateBuffer(e);
  return file;
}

}  // namespace

void fileTableInit(int files) {
  fileCloseAll();
  gFiles = files < 1 ? 1 : files;
  gTable.assign(static_cast<size_t>(gFiles) + 1, FileEntry{});
  gHint = 0;
}

int fileTableSize() { return gFiles; }

void fileSetDefaultBufferSize(uint32_t size) {
  gDefaultBufferSize = size ? size : kDefaultBufferSize;
}

int fileOpen(const char* path, int flags) {
  // The host builds the table at start-up; a library user that did not is
  // given the standard size rather than a failure with no error number.
  if (gFiles == 0) fileTableInit();
  int mode = (flags & (FM_WRITE | FM_READWRITE)) ? O_RDWR : O_RDONLY;
  int fd = open(path, mode | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    std::string actual = resolvePathCase(path);
    if (actual != path) fd = open(actual.c_str(), mode | O_CLOEXEC);
    if (fd < 0) errno = ENOENT;
  }
  if (fd < 0) {
    fileError = openErrorNumber(errno);
    return -1;
  }
  return takeEntry(fd, path, flags & ~FM_CLEAN);
}

int fileCreate(const char* path, int flags) {
  if (gFiles == 0) fileTableInit();
  // An existing file of another case is the one rewritten; a new one gets
  // its name as written, in the directory however that is spelled.
  std::string actual = resolvePathCase(path, true);
  int fd = open(actual.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    fileError = errno == EMFILE || errno == ENFILE ? kErrTooManyFilesOrNotCreated
                                                   : kErrFileNotCreatedOrOpened;
    return -1;
  }
  close(fd);
  int openFlags = flags & 0xFF & ~0x0004;
  if (!(openFlags & FM_READWRITE)) openFlags &= ~FM_WRITE;
  int mode = (openFlags & (FM_WRITE | FM_READWRITE)) ? O_RDWR : O_RDONLY;
  fd = open(actual.c_str(), mode | O_CLOEXEC);
  if (fd < 0) {
    fileError = openErrorNumber(errno);
    return -1;
  }
  return takeEntry(fd, path, openFlags);
}

long fileRead(int file, void* to, long count) {
  fileError = 0;
  FileEntry* e = openEntry(file);
  if (!e || count < 0) {
    fileError = kErrFileNotCreatedOrOpened;
    return -1;
  }
  if ((e->flags & FM_READAHEAD) && e->buffer && static_cast<uint64_t>(count) <= e->bufferSize) {
    if (!insideWindow(*e, e->position, count)) {
      if (int err = fillWindow(*e)) {
        fileError = err;
        return -1;
      }
      // Read-ahead delivers the whole request or nothing.
      if (static_cast<uint64_t>(count) > e->bufferUsed) return 0;
    }
    std::memcpy(to, e->buffer + (e->position - e->bufferStart), static_cast<size_t>(count));
    e->position += count;
    e->bufferPos = e->position - e->bufferStart;
    return count;
  }
  // Bytes held for writing must reach the disk before the disk is read.
  if (isDirty(*e)) {
    if (int err = flushWindow(*e)) {
      fileError = err;
      return -1;
    }
  }
  long long n = readAt(e->handle, to, static_cast<size_t>(count), e->position);
  if (n < 0) {
    fileError = kErrFileReadError;
    return -1;
  }
  if (n != count) fileError = kErrEndOfFile;
  e->position += n;
  e->bufferPos = e->position - e->bufferStart;
  return static_cast<long>(n);
}

long fileWrite(int file, const void* from, long count) {
  fileError = 0;
  FileEntry* e = openEntry(file);
  if (!e || count < 0) {
    fileError = kErrFileNotCreatedOrOpened;
    return -1;
  }
  const auto* bytes = static_cast<const uint8_t*>(from);
  if ((e->flags & FM_WRITEBEHIND) && e->buffer && static_cast<uint64_t>(count) < e->bufferSize) {
    int64_t end = e->bufferStart + e->bufferUsed;
    bool fits = e->position >= e->bufferStart && e->position <= end &&
                e->position + count <= e->bufferStart + static_cast<int64_t>(e->bufferSize);
    if (!fits) {
      if (int err = flushWindow(*e)) {
        fileError = err;
        return err;
      }
      e->bufferStart = e->position;
      e->bufferUsed = 0;
    }
    auto off = static_cast<uint32_t>(e->position - e->bufferStart);
    std::memcpy(e->buffer + off, bytes, static_cast<size_t>(count));
    auto offEnd = off + static_cast<uint32_t>(count);
    if (isDirty(*e)) {
      e->dirtyBegin = std::min(e->dirtyBegin, off);
      e->dirtyEnd = std::max(e->dirtyEnd, offEnd);
    } else {
      e->dirtyBegin = off;
      e->dirtyEnd = offEnd;
    }
    // Rewriting bytes already in the window does not grow it.
    e->bufferUsed = std::max(e->bufferUsed, offEnd);
    e->position += count;
    e->bufferPos = e->position - e->bufferStart;
    e->flags &= ~FM_CLEAN;
    assert(windowSound(*e));
    return count;
  }
  if (!writeAt(e->handle, bytes, static_cast<size_t>(count), e->position)) {
    fileError = kErrFileWriteError;
    return -1;
  }
  patchWindow(*e, bytes, e->position, count);
  e->position += count;
  e->bufferPos = e->position - e->bufferStart;
  return count;
}

long long fileSize(int file) {
  FileEntry* e = openEntry(file);
  if (!e) return -1;
  struct stat st {};
  if (fstat(e->handle, &st) != 0) return -1;
  long long size = st.st_size;
  if (e->buffer && isDirty(*e)) size = std::max<long long>(size, e->bufferStart + e->bufferUsed);
  return size;
}

long long fileSeek(int file, long long offset, int origin) {
  FileEntry* e = openEntry(file);
  if (!e) {
    fileError = kErrFileNotCreatedOrOpened;
    return -1;
  }
  long long base = 0;
  if (origin == 1)
    base = e->position;
  else if (origin == 2)
    base = fileSize(file);
  else if (origin != 0)
    base = -1;
  if (base < 0 || base + offset < 0) {
    fileError = kErrFileSeekError83;
    return -1;
  }
  // The window is kept; reads and writes decide whether it still serves.
  e->position = base + offset;
  e->bufferPos = e->position - e->bufferStart;
  return e->position;
}

int fileFlush(int file) {
  FileEntry* e = openEntry(file);
  if (!e) return kErrFileNotCreatedOrOpened;
  return flushWindow(*e);
}

int fileDiscardBuffer(int file) {
  FileEntry* e = openEntry(file);
  if (!e) return kErrFileNotCreatedOrOpened;
  if (int err = flushWindow(*e)) return err;
  e->bufferUsed = 0;
  e->bufferStart = e->position;
  e->bufferPos = 0;
  return 0;
}

int fileClose(int file) {
  if (file < 0 || file >= gFiles) return 0;
  FileEntry& e = gTable[file];
  if (e.handle < 0) return 0;
  int result = 0;
  if (e.buffer) {
    if (int err = flushWindow(e)) {
      fileError = err;
      result = -1;
    }
    freeBuffer(e);
  }
  if (close(e.handle) != 0) result = -1;
  e = FileEntry{};
  return result;
}

void fileCloseAll() {
  for (int i = 0; i < gFiles; ++i)
    if (gTable[i].handle >= 0) fileClose(i);
}

int fileSetMode(int file, int flags) {
  FileEntry* e = openEntry(file);
  if (!e) return kErrFileNotCreatedOrOpened;
  bool wantBuffer = (flags & kBufferedModes) != 0;
  if (e->buffer) {
    // A failed flush keeps buffer and mode: the held bytes are not lost.
    if (int err = flushWindow(*e)) return err;
    if (!wantBuffer) freeBuffer(*e);
  }
  e->flags = static_cast<uint16_t>((flags & ~FM_CLEAN) | FM_CLEAN);
  if (wantBuffer && !e->buffer) allocateBuffer(*e);
  return 0;
}

FileEntry* fileEntry(int file) { return openEntry(file); }

int fileDelete(const char* path) {
  return std::remove(resolvePathCase(path).c_str()) == 0 ? 0 : kErrNotFoundOrRenameFailed;
}

int fileRename(const char* oldPath, const char* newPath) {
  return std::rename(resolvePathCase(oldPath).c_str(), resolvePathCase(newPath, true).c_str()) == 0
             ? 0
             : kErrNotFoundOrRenameFailed;
}

}  // namespace quorix
