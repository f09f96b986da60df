// The string pool: one block from which Character values and Expression
// blocks of memory variables take their buffers. A buffer is a 6-byte
// header (owner reference, block size) and the data; allocation bumps a
// pointer, freeing clears the owner, and a request that does not fit
// compacts the pool, sliding live buffers down and repointing their owners.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quorix {

struct VariableRecord;

constexpr int kDefaultPoolBytes = 4000;
constexpr int kMinPoolBytes = 400;
constexpr int kMaxPoolBytes = 32000;
constexpr int kPoolHeaderBytes = 6;

// Sizes the pool; everything in it is dropped.
void poolConfigure(int bytes);
// Drops every buffer (the variable table is empty).
void poolReset();

// A buffer that holds `n` bytes and a terminator for `owner`; raises error
// 123 when it does not fit even after a compaction. The owner's data
// pointer is what a compaction updates.
char* poolAllocate(VariableRecord* owner, size_t n);
void poolFree(void* data);
// Bytes a buffer holds, its terminator included.
size_t poolCapacity(const void* data);
// Records a new owner for a buffer (its record moved).
void poolSetOwner(void* data, const VariableRecord* owner);
bool poolContains(const void* p);

// Slides the live buffers down now.
void poolCompact();

struct PoolUsage {
  int size = 0;         // bytes in the pool
  int top = 0;          // bytes below the allocation pointer
  int liveBlocks = 0;
  int liveBytes = 0;    // bytes of live blocks, headers included
  int compactions = 0;  // since the pool was configured
};
PoolUsage poolUsage();

}  // namespace quorix
