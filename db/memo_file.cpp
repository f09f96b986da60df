#include "db/memo_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "db/file_layer.h"
#include "db/os_error_map.h"
#include "db/table_header.h"

namespace quorix {

namespace {

MemoFile gMemoFiles[kMemoFiles];
// The layer keeps the caller's path pointer, so the names live here.
std::string gMemoNames[kMemoFiles];

constexpr uint8_t kTerminators[2] = {0x1A, 0x1A};

bool isOpenEntry(const MemoFile* memo) {
  return memo >= gMemoFiles && memo < gMemoFiles + kMemoFiles && memo->mode == 1;
}

int writeAtOffset(int file, long long offset, const void* bytes, long n) {
  if (fileSeek(file, offset, 0) < 0) return kErrFileSeekError83;
  if (fileWrite(file, bytes, n) != n) return lastFileError() ? lastFileError() : kErrFileWriteError;
  return 0;
}

int writeNextFree(MemoFile& memo) {
  uint8_t word[4];
  writeLe32(word, memo.nextFree);
  if (int err = writeAtOffset(memo.file, 0, word, 4)) return err;
  memo.nextFreeOnDisk = memo.nextFree;
  return 0;
}

// Where appended data starts: the next free block, or past the file's end
// when the file holds more than the header says (another writer, or a
// header that a crash left behind). A new file's single trailing 0x1A does
// not count as data. A file that does not reach into the block before the
// next free one is shorter than its header says (97): padding up to the
// block could fill the disk, so at most the rest of one block is padded.
int appendBlock(const MemoFile& memo, long long fileEnd, uint32_t& start) {
  long long claimed = static_cast<long long>(memo.nextFree) * kMemoBlockSize;
  if (fileEnd <= claimed - kMemoBlockSize) return kErrMemoFieldOrBlockError;
  if (fileEnd <= claimed + 1)
    start = memo.nextFree;
  else
    start = static_cast<uint32_t>((fileEnd + kMemoBlockSize - 1) / kMemoBlockSize);
  return 0;
}

}  // namespace

MemoFile* openMemo(const std::string& name, int flags) {
  int slot = -1;
  for (int i = 0; i < kMemoFiles; ++i)
    if (gMemoFiles[i].mode == 0) {
      slot = i;
      break;
    }
  if (slot < 0) {
    setLastFileError(kErrTooManyFilesOrNotCreated);
    return nullptr;
  }
  gMemoNames[slot] = name;
  int file = fileOpen(gMemoNames[slot].c_str(), flags);
  if (file < 0) return nullptr;
  uint8_t word[4];
  if (fileRead(file, word, 4) != 4) {
    fileClose(file);
    setLastFileError(kErrFileReadError);
    return nullptr;
  }
  MemoFile& memo = gMemoFiles[slot];
  memo.file = file;
  memo.mode = 1;
  memo.nextFreeOnDisk = memo.nextFree = std::max<uint32_t>(readLe32(word), 1);
  return &memo;
}

int closeMemo(MemoFile* memo) {
  if (!isOpenEntry(memo)) return kErrTableIndexOrMemoNotOpen;
  int result = 0;
  if (memo->nextFree != memo->nextFreeOnDisk) result = writeNextFree(*memo);
  if (fileClose(memo->file) != 0 && result == 0) result = kErrFileNotClosed;
  *memo = MemoFile{};
  return result;
}

int createMemo(const std::string& name) {
  int file = fileCreate(name.c_str(), FM_READWRITE);
  if (file < 0) return lastFileError();
  std::vector<uint8_t> image(kMemoBlockSize + 1, 0);
  writeLe32(image.data(), 1);
  image[kMemoBlockSize] = 0x1A;
  long n = fileWrite(file, image.data(), static_cast<long>(image.size()));
  int err = n == static_cast<long>(image.size()) ? 0 : kErrFileWriteError;
  fileClose(file);
  return err;
}

int readMemoData(MemoFile& memo, uint32_t block, size_t limit, std::string& out) {
  out.clear();
  if (block == 0) return 0;
  if (fileSeek(memo.file, static_cast<long long>(block) * kMemoBlockSize, 0) < 0)
    return kErrFileSeekError83;
  uint8_t chunk[kMemoBlockSize];
  // A text of exactly `limit` bytes still has its terminator right after
  // it, so one byte more than the limit is looked at.
  while (out.size() <= limit) {
    long n = fileRead(memo.file, chunk, kMemoBlockSize);
    if (n < 0) return lastFileError() ? lastFileError() : kErrFileReadError;
    size_t take = std::min<size_t>(static_cast<size_t>(n), limit + 1 - out.size());
    const void* end = std::memchr(chunk, 0x1A, take);
    if (end) {
      out.append(reinterpret_cast<char*>(chunk), static_cast<const uint8_t*>(end) - chunk);
      return 0;
    }
    out.append(reinterpret_cast<char*>(chunk), take);
    if (n < kMemoBlockSize) break;  // the file ends inside this block
  }
  if (out.size() <= limit) return 0;
  out.resize(limit);
  return kErrMemoFieldOrBlockError;
}

int readMemoBytes(MemoFile& memo, uint32_t block, size_t length, std::string& out) {
  out.assign(length, '\0');
  if (fileSeek(memo.file, static_cast<long long>(block) * kMemoBlockSize, 0) < 0)
    return kErrFileSeekError83;
  long n = fileRead(memo.file, out.data(), static_cast<long>(length));
  if (n != static_cast<long>(length)) {
    out.clear();
    return kErrMemoFieldOrBlockError;
  }
  return 0;
}

int writeMemoData(MemoFile& memo, const uint8_t* data, size_t length, size_t oldLength,
                  uint32_t& block) {
  bool inPlace = block != 0 && oldLength != 0 && memoBlocksFor(length) <= memoBlocksFor(oldLength);
  if (inPlace) {
    long long at = static_cast<long long>(block) * kMemoBlockSize;
    if (int err = writeAtOffset(memo.file, at, data, static_cast<long>(length))) return err;
    return writeAtOffset(memo.file, at + static_cast<long long>(length), kTerminators, 2);
  }
  long long end = fileSeek(memo.file, 0, 2);
  if (end < 0) return kErrFileSeekError83;
  uint32_t start = 0;
  if (int err = appendBlock(memo, end, start)) return err;
  long long at = static_cast<long long>(start) * kMemoBlockSize;
  if (end < at) {
    // Pad so that the data starts at its block (less than one block).
    uint8_t zeros[kMemoBlockSize] = {};
    if (int err = writeAtOffset(memo.file, end, zeros, static_cast<long>(at - end))) return err;
  }
  if (int err = writeAtOffset(memo.file, at, data, static_cast<long>(length))) return err;
  if (int err = writeAtOffset(memo.file, at + static_cast<long long>(length), kTerminators, 2))
    return err;
  // The data is on disk before any header or record points at it.
  memo.nextFree = start + memoBlocksFor(length);
  block = start;
  return writeNextFree(memo);
}

}  // namespace quorix
