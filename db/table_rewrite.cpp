// Writing a table's kept records to a file beside it, then putting that
// file in the table's place.
#include "db/table_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/os_error_map.h"
#include "db/progress.h"
#include "db/table_header.h"
#include "db/table_io.h"
#include "db/temporary_file.h"
#include "db/work_area.h"

namespace quorix {
namespace {

// Makes a rename in `directory` survive a crash.
void syncDirectory(const std::string& directory) {
  // A rename changes the directory, not the file, so syncing the file alone would not make it
  // last. Failures are ignored because the rename has already taken place.
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The table's header bytes as on disk, with today's date and `count`.
int headerFor(WorkArea& w, uint32_t count, std::vector<uint8_t>& header) {
  // Starts from the bytes on disk so that field descriptors and whatever else the header holds are
  // carried over. Only the date in bytes 1 to 3 and the count in bytes 4 to 7, low byte first, are
  // replaced.
  header.assign(w.headerLength, 0);
  if (fileSeek(w.tableFile, 0, 0) < 0) return kErrFileSeekError83;
  if (fileRead(w.tableFile, header.data(), w.headerLength) != w.headerLength)
    return lastFileError() ? lastFileError() : kErrFileReadError;
  todayForHeader(header[1], header[2], header[3]);
  writeLe32(header.data() + 4, count);
  return 0;
}

// Writes the kept records after the header; `kept` receives their count.
int writeCopy(WorkArea& w, bool keepNone, TemporaryFile& out, uint32_t& kept) {
  // Records go out first, from headerLength on, and the header last, because the count of kept
  // records is known only at the end.
  kept = 0;
  const size_t length = w.recordLength();
  std::vector<uint8_t> block;
  off_t offset = w.headerLength;
  ProgressTicker progress(w.recordCount, "Packing File " + w.fileName);
  for (uint32_t n = 1; !keepNone && n <= w.recordCount; ++n) {
    // The loop stays within recordCount, so reaching the end of the file here means that records
    // are missing. It is turned into a read error so it can't pass for a normal end.
    if (int err = readRecordBytes(w, n)) return err == kErrEndOfFile ? kErrFileReadError : err;
    progress.tick();
    if (w.recordBuffer[0] == '*') continue;
    block.insert(block.end(), w.recordBuffer.begin(), w.recordBuffer.begin() + long(length));
    ++kept;
    // Gathers records to save system calls: with records of 100 bytes a block goes out after 656
    // of them, at 65600 bytes.
    if (block.size() >= 64 * 1024) {
      if (int err = out.writeAt(block.data(), block.size(), offset)) return err;
      offset += static_cast<off_t>(block.size());
      block.clear();
    }
  }
  if (!block.empty()) {
    if (int err = out.writeAt(block.data(), block.size(), offset)) return err;
  }
  std::vector<uint8_t> header;
  if (int err = headerFor(w, kept, header)) return err;
  if (int err = out.writeAt(header.data(), header.size(), 0)) return err;
  // The copy must be on disk before rewriteTable renames it; otherwise a crash could leave the
  // table's name on a file whose contents were lost.
  if (fsync(out.descriptor()) != 0) return kErrFileWriteError;
  return 0;
}

}  // namespace

int rewriteTable(WorkArea& w, bool keepNone) {
  if (w.readOnly) return kErrFileNotWritable;
  if (int err = leaveRecord(w)) return err;
  // Changes held for the old file are flushed before its header and records are read for the copy.
  if (fileFlush(w.tableFile) != 0) return lastFileError() ? lastFileError() : kErrFileWriteError;
  const FileEntry* entry = fileEntry(w.tableFile);
  if (!entry) return kErrInvalidFileHandle;
  const int flags = entry->flags & ~FM_CLEAN;
  std::string extension;
  const size_t dot = w.fileName.find_last_of('.');
  // The dot counts only when no slash follows it, so "a.b/stock" has no extension.
  if (dot != std::string::npos && w.fileName.find('/', dot) == std::string::npos)
    extension = w.fileName.substr(dot);
  const std::string directory = directoryOfPath(w.fileName);
  TemporaryFile copy;
  if (int err = copy.create("tout$", directory, extension)) return err;
  // The table keeps its permissions, not those of a scratch file.
  struct stat st {};
  if (fstat(entry->handle, &st) == 0) fchmod(copy.descriptor(), st.st_mode & 07777);
  uint32_t kept = 0;
  if (int err = writeCopy(w, keepNone, copy, kept)) return err;
  // The point of no return: up to here the table's own file has not been replaced, whichever step
  // failed.
  if (rename(copy.path().c_str(), w.fileName.c_str()) != 0) return kErrNotFoundOrRenameFailed;
  syncDirectory(directory);
  // The old file is gone from the directory; the area reads the new one.
  int file = fileOpen(w.fileName.c_str(), flags);
  if (file < 0) return lastFileError() ? lastFileError() : kErrFileNotOpened;
  fileClose(w.tableFile);
  w.tableFile = file;
  w.lock = LockKind::kNone;
  w.lockedRecord = 0;
  w.recordCount = kept;
  // Pending counts and change marks belonged to the old file, and the new header already holds the
  // right count. The buffer still has the last record writeCopy read, hence the blanking below.
  w.countPending = false;
  w.appendPending = false;
  w.changeFlags = 0;
  w.recordNumber = 0;
  blankRecord(w);
  return 0;
}

int emptyMemoFile(WorkArea& w) {
  if (!w.memoFile) return 0;
  const FileEntry* entry = fileEntry(w.memoFile->file);
  if (!entry || !entry->name) return kErrInvalidFileHandle;
  // Name and flags are copied out before closeMemo, since the entry describes the handle that it
  // closes. If creating or opening then fails, w.memoFile stays null.
  const std::string name = entry->name;
  const int flags = entry->flags & ~FM_CLEAN;
  closeMemo(w.memoFile);
  w.memoFile = nullptr;
  if (int err = createMemo(name)) return err;
  w.memoFile = openMemo(name, flags);
  return w.memoFile ? 0 : lastFileError();
}

}  // namespace quorix
