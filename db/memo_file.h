// ".DBT" memo files: 512-byte blocks, block 0 holding the next free block
// number, data (memo text or picture bytes) ended by 0x1A 0x1A from the
// start of a block. This is the block layer; memo_text.h holds the texts
// of the current record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/error_numbers.h"

namespace quorix {

constexpr int kMemoBlockSize = 512;
constexpr int kMemoFiles = 10;
constexpr int kMemoTextMax = 5000;

struct MemoFile {
  int file = -1;
  int mode = 0;  // 0 free, 1 open
  uint32_t nextFreeOnDisk = 0;
  uint32_t nextFree = 0;
};

// Blocks that `length` data bytes and their two terminators occupy.
inline uint32_t memoBlocksFor(size_t length) {
  return static_cast<uint32_t>((length + 2 + kMemoBlockSize - 1) / kMemoBlockSize);
}

// Null with the file layer's last error set when no entry is free (38) or
// the file cannot be opened or its first block read.
MemoFile* openMemo(const std::string& name, int flags);
int closeMemo(MemoFile* memo);
// The 513-byte empty memo file: next free block 1, then one 0x1A.
int createMemo(const std::string& name);

// Reads data from `block` up to the first 0x1A, at most `limit` bytes.
// 0; 97 when `limit` bytes pass without a terminator (the bytes are kept).
int readMemoData(MemoFile& memo, uint32_t block, size_t limit, std::string& out);
// Reads exactly `length` bytes from `block` (picture data).
int readMemoBytes(MemoFile& memo, uint32_t block, size_t length, std::string& out);
// Writes `length` bytes and the terminators. In place at `block` when the
// old data (`oldLength` bytes, 0 when unknown) had room; otherwise appended
// after the last used block, with `block` set to where it went.
int writeMemoData(MemoFile& memo, const uint8_t* data, size_t length, size_t oldLength,
                  uint32_t& block);

}  // namespace quorix
