// The record buffer: reading records, writing them back, appending.
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/os_error_map.h"
#include "db/record_locks.h"
#include "db/table_io.h"
#include "db/work_area.h"

namespace quorix {

namespace {

void clearFieldFlags(WorkArea& w) {
  for (auto& f : w.fields) f.flags &= static_cast<uint8_t>(~kFlagModified);
}

bool writeBehindActive(const WorkArea& w) {
  const FileEntry* e = fileEntry(w.tableFile);
  return e && (e->flags & FM_WRITEBEHIND) && e->buffer;
}

int writeAt(int file, long long offset, const void* bytes, long n) {
  if (fileSeek(file, offset, 0) < 0) return kErrFileSeekError83;
  if (fileWrite(file, bytes, n) != n) return lastFileError() ? lastFileError() : kErrFileWriteError;
  return 0;
}

// The record of an APPEND BLANK reaches the file, under the header lock
// (or the area's file lock): the count is read from the disk, so a record
// another program appended is never overwritten. The record goes out
// before the count that covers it, so the header never claims a record
// that is not there, and every record written is counted at once.
int appendUnderHeaderLock(WorkArea& w, bool headerLockTaken, bool writeHeader) {
  // Without the file lock another program may have appended since.
  if (headerLockTaken) {
    if (int err = refreshRecordCount(w)) return err;
  }
  uint32_t n = w.recordCount + 1;
  if (int err = writeRecordBytes(w, n)) return err;
  w.recordCount = n;
  // With write-behind (bulk output) under the file lock the record may
  // still sit in the buffer; its count goes out when the lock is let go.
  if (writeBehindActive(w) && !headerLockTaken) {
    w.countPending = true;
  } else {
    if (int err = writeRecordCount(w)) return err;
    // Both must be on disk before the header lock is let go.
    if (headerLockTaken) {
      if (int err = fileFlush(w.tableFile)) return err;
    }
  }
  if (writeHeader) return rewriteHeader(w);
  return 0;
}

int appendWrite(WorkArea& w, bool writeHeader) {
  bool taken = false;
  if (int err = lockHeader(w, taken)) return err;
  int err = appendUnderHeaderLock(w, taken, writeHeader);
  unlockHeader(w, taken);
  if (err) return err;
  uint32_t n = w.recordCount;
  w.bof = w.eof = false;
  w.recordNumber = n;
  w.changeFlags = 0;
  w.appendPending = false;
  clearFieldFlags(w);
  w.savedImage.assign(w.recordBuffer.begin(), w.recordBuffer.begin() + w.recordLength());
  for (auto& index : w.indexes)
    if (int err = index->recordWritten(n, nullptr)) return err;
  followRelations(w);
  return 0;
}

// Texts appended to the memo file start past its end, so two programs
// appending at once would take the same blocks: the header lock of the
// table serialises them, and the data is on disk before it is let go.
int writeMemosUnderHeaderLock(WorkArea& w) {
  bool taken = false;
  if (int err = lockHeader(w, taken)) return err;
  int err = writeRecordMemos(w);
  if (err == 0 && taken && w.memoFile) err = fileFlush(w.memoFile->file);
  unlockHeader(w, taken);
  return err;
}

// The record count the header on disk holds, past any buffered bytes.
int readCountOnDisk(WorkArea& w, uint32_t& count) {
  if (int err = fileDiscardBuffer(w.tableFile)) return err;
  uint8_t bytes[4];
  if (fileSeek(w.tableFile, 4, 0) < 0) return kErrFileSeekError83;
  if (fileRead(w.tableFile, bytes, 4) != 4) return kErrFileReadError;
  count = readLe32(bytes);
  return 0;
}

}  // namespace

long long recordOffset(const WorkArea& w, uint32_t n) {
  return static_cast<long long>(w.headerLength) + static_cast<long long>(n - 1) * w.recordLength();
}

int readRecordBytes(WorkArea& w, uint32_t n) {
  if (fileSeek(w.tableFile, recordOffset(w, n), 0) < 0) return kErrFileSeekError83;
  long want = static_cast<long>(w.recordLength());
  long got = fileRead(w.tableFile, w.recordBuffer.data(), want);
  if (got == want) return 0;
  return got < 0 && lastFileError() ? lastFileError() : kErrEndOfFile;
}

int writeRecordBytes(WorkArea& w, uint32_t n) {
  return writeAt(w.tableFile, recordOffset(w, n), w.recordBuffer.data(),
                 static_cast<long>(w.recordLength()));
}

int rewriteHeader(WorkArea& w) {
  uint8_t stamp[3];
  todayForHeader(stamp[0], stamp[1], stamp[2]);
  if (int err = writeAt(w.tableFile, 1, stamp, sizeof stamp)) return err;
  w.updateYear = stamp[0];
  w.updateMonth = stamp[1];
  w.updateDay = stamp[2];
  return writeRecordCount(w);
}

int writeRecordCount(WorkArea& w) {
  // Never lower: a count on disk above the area's own was written by
  // another program for records it appended.
  uint32_t onDisk = 0;
  if (int err = readCountOnDisk(w, onDisk)) return err;
  w.countPending = false;
  if (onDisk >= w.recordCount) return 0;
  uint8_t count[4];
  writeLe32(count, w.recordCount);
  return writeAt(w.tableFile, 4, count, sizeof count);
}

int writePendingCount(WorkArea& w) { return w.countPending ? writeRecordCount(w) : 0; }

int stampHeader(WorkArea& w) {
  bool taken = false;
  // The date is worth neither a wait nor a failure of the close (the
  // holder of the file lock stamps it when it closes); a pending count is
  // only ever held under the file lock, which needs no header lock.
  if (lockHeader(w, taken, false) != 0) return writePendingCount(w);
  uint8_t stamp[3];
  todayForHeader(stamp[0], stamp[1], stamp[2]);
  int err = writeAt(w.tableFile, 1, stamp, sizeof stamp);
  if (err == 0) {
    w.updateYear = stamp[0];
    w.updateMonth = stamp[1];
    w.updateDay = stamp[2];
    err = writePendingCount(w);
  }
  if (err == 0) err = fileFlush(w.tableFile);
  unlockHeader(w, taken);
  return err;
}

int refreshRecordCount(WorkArea& w) {
  uint32_t onDisk = 0;
  if (int err = readCountOnDisk(w, onDisk)) return err;
  long long size = fileSize(w.tableFile);
  uint64_t present =
      size > w.headerLength ? static_cast<uint64_t>(size - w.headerLength) / w.recordLength() : 0;
  onDisk = static_cast<uint32_t>(std::min<uint64_t>(onDisk, present));
  if (onDisk > w.recordCount) w.recordCount = onDisk;
  return 0;
}

void blankRecord(WorkArea& w) {
  w.recordBuffer[0] = ' ';
  w.deletedMark = ' ';
  for (auto& f : w.fields) blankField(f);
}

int readCurrent(WorkArea& w, uint32_t n) {
  int err = readRecordBytes(w, n);
  if (err) {
    w.eof = true;
    blankRecord(w);
    return err;
  }
  w.savedImage.assign(w.recordBuffer.begin(), w.recordBuffer.begin() + w.recordLength());
  w.previousRecord = w.recordNumber;
  w.recordNumber = n;
  w.changeFlags = 0;
  w.bof = w.eof = false;
  w.deletedMark = w.recordBuffer[0] == '*' ? '*' : ' ';
  if (!(w.deletedMark == '*' && w.database->settings.deleted)) followRelations(w);
  return 0;
}

int readRecord(WorkArea& w, uint32_t n) {
  if (n < 1) return kErrBeginningOfFile;
  if (n > w.recordCount) return kErrNotFoundOrRenameFailed;
  return readCurrent(w, n);
}

int leaveRecord(WorkArea& w) {
  if ((w.changeFlags & kMemoHeld) && (w.changeFlags & ~(kMemoHeld | kMemoChanged)) == 0)
    releaseRecordMemos(w);
  if (w.appendPending || w.changeFlags) return flushRecord(w, false);
  if (w.database && w.recordNumber != 0)
    notifyRecord(*w.database, w.areaNumber, kRecordLeftUnchanged);
  return 0;
}

int flushRecord(WorkArea& w, bool writeHeader) {
  if (w.readOnly && (w.appendPending || (w.changeFlags & kRecordChanged)))
    return kErrFileWriteError;
  if ((w.changeFlags & kMemoChanged) && (w.recordCount > 0 || w.appendPending)) {
    if (int err = writeMemosUnderHeaderLock(w)) return err;
    w.changeFlags |= kRecordChanged;
  }
  if (w.appendPending) {
    const int err = appendWrite(w, writeHeader);
    if (err == 0 && w.database) notifyRecord(*w.database, w.areaNumber, kRecordAppended);
    return err;
  }
  bool changed = (w.changeFlags & kRecordChanged) != 0;
  if (w.recordCount == 0 || w.eof || w.bof) {
    // A change made with no record under it has nowhere to go.
    if (changed) {
      releaseRecordMemos(w);
      w.changeFlags = 0;
      clearFieldFlags(w);
    }
    if (w.recordCount == 0 || !writeHeader) return 0;
    return w.eof ? goBottom(w) : goTop(w);
  }
  if (!changed || w.recordNumber == 0) {
    if (writeHeader) return fileFlush(w.tableFile);
    return 0;
  }
  // Each index compares the key of the record as read with the new one.
  const bool haveImage = w.savedImage.size() == w.recordLength();
  for (auto& index : w.indexes)
    if (int err = index->recordWritten(w.recordNumber, haveImage ? w.savedImage.data() : nullptr))
      return err;
  if (int err = writeRecordBytes(w, w.recordNumber)) return err;
  if (w.database) notifyRecord(*w.database, w.areaNumber, kRecordWritten);
  w.savedImage.assign(w.recordBuffer.begin(), w.recordBuffer.begin() + w.recordLength());
  w.changeFlags = 0;
  clearFieldFlags(w);
  if (writeHeader) {
    // COMMIT: the record is on stable storage when the statement ends.
    if (int err = fileFlush(w.tableFile)) return err;
    if (const FileEntry* e = fileEntry(w.tableFile)) fdatasync(e->handle);
  }
  return 0;
}

int appendBlank(WorkArea& w, bool blankBuffer) {
  if (w.readOnly) return kErrFileWriteError;
  if (int err = leaveRecord(w)) return err;
  // An append that another program's file lock refuses is refused here,
  // where the program asked for it (NETERR() then says so), rather than
  // at whatever statement later writes the pending record.
  bool taken = false;
  if (int err = lockHeader(w, taken)) return err;
  unlockHeader(w, taken);
  w.appendPending = true;
  w.changeFlags |= kRecordChanged;
  w.bof = w.eof = false;
  w.previousRecord = w.recordNumber;
  if (blankBuffer) {
    std::memset(w.recordBuffer.data(), ' ', w.recordLength());
    w.deletedMark = ' ';
  }
  return 0;
}

int rereadRecord(WorkArea& w) {
  if (w.appendPending) return cancelAppend(w);
  releaseRecordMemos(w);
  w.changeFlags = 0;
  clearFieldFlags(w);
  if (w.eof || w.bof || w.recordNumber == 0) return 0;
  const uint32_t previous = w.previousRecord;
  const int err = readCurrent(w, w.recordNumber);
  w.previousRecord = previous;
  return err;
}

int cancelAppend(WorkArea& w) {
  if (!w.appendPending) return 0;
  w.appendPending = false;
  w.changeFlags = 0;
  releaseRecordMemos(w);
  clearFieldFlags(w);
  if (w.recordCount > 0 && w.previousRecord >= 1 && w.previousRecord <= w.recordCount)
    return gotoRecord(w, w.previousRecord);
  w.bof = w.eof = true;
  std::memset(w.recordBuffer.data(), ' ', w.recordLength());
  w.deletedMark = ' ';
  return 0;
}

int setDeleted(WorkArea& w, bool deleted) {
  if (!w.appendPending && (w.eof || w.bof)) return boundaryState(w);
  if (w.readOnly) return kErrFileWriteError;
  char mark = deleted ? '*' : ' ';
  if (w.recordBuffer[0] == mark) return 0;
  w.recordBuffer[0] = static_cast<uint8_t>(mark);
  w.deletedMark = mark;
  w.changeFlags |= kRecordChanged;
  return 0;
}

RecordInfo recordInfo(const WorkArea* w) {
  if (!w) return {};
  return {w->appendPending ? w->recordCount + 1 : w->recordNumber, w->deletedMark};
}

int boundaryState(const WorkArea& w) {
  if (w.eof) return kErrEndOfFile;
  if (w.bof) return kErrBeginningOfFile;
  return 0;
}

}  // namespace quorix
