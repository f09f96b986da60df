// The string pool: one block from which Character values and Expression
// blocks of memory variables take their buffers. A buffer is a 6-byte
// header (owner reference, block size) and the data; allocation bumps a
// pointer, freeing clears the owner, and a request that does not fit
// compacts the pool, sliding live buffers down and repointing their owners.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quorix {

struct VariableRecord;
struct VariableTable;

constexpr int kDefaultPoolBytes = 4000;
constexpr int kMinPoolBytes = 400;
constexpr int kMaxPoolBytes = 32000;
constexpr int kPoolHeaderBytes = 6;

struct StringPool {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(kDefaultPoolBytes, 0);
  size_t top = 0;
  int compactions = 0;
  // Holds a text of the pool while a store into a new buffer may compact
  // it; kept between stores, so that it grows only to the longest text.
  std::string spare;
};

// The pool is the variable table's (owner references name its records).
// Sizes the pool; everything in it is dropped.
void poolConfigure(VariableTable& t, int bytes);
// Drops every buffer (the variable table is empty).
void poolReset(VariableTable& t);

// A buffer that holds `n` bytes and a terminator for `owner`; raises error
// 123 when it does not fit even after a compaction. The owner's data
// pointer is what a compaction updates.
char* poolAllocate(VariableTable& t, VariableRecord* owner, size_t n);
void poolFree(VariableTable& t, void* data);
// Records a new owner for a buffer (its record moved).
void poolSetOwner(VariableTable& t, void* data, const VariableRecord* owner);

inline bool poolContains(const StringPool& p, const void* ptr) {
  auto* b = static_cast<const uint8_t*>(ptr);
  return b >= p.bytes.data() && b < p.bytes.data() + p.bytes.size();
}
bool poolContains(const VariableTable& t, const void* p);

// Bytes a buffer of the pool holds, its terminator included; 0 for null
// and for data elsewhere. Inline: every push of a Character variable asks.
inline size_t poolCapacity(const StringPool& p, const void* data) {
  if (!data || !poolContains(p, data)) return 0;
  uint16_t size;
  std::memcpy(&size, static_cast<const uint8_t*>(data) - kPoolHeaderBytes + 4, sizeof size);
  return size - kPoolHeaderBytes;
}
size_t poolCapacity(const VariableTable& t, const void* data);

// Slides the live buffers down now.
void poolCompact(VariableTable& t);

struct PoolUsage {
  int size = 0;  // bytes in the pool
  int top = 0;   // bytes below the allocation pointer
  int liveBlocks = 0;
  int liveBytes = 0;    // bytes of live blocks, headers included
  int compactions = 0;  // since the pool was configured
};
PoolUsage poolUsage(const VariableTable& t);

}  // namespace quorix
