/*
 * Keeps variable data in one byte array, as a gapless run of headed blocks below `top`. Freeing
 * only zeroes a block's owner reference; its space returns when a compaction walks the run by
 * block sizes. A block survives that walk only if its owner's data pointer leads back to it, so
 * header and record must agree. An allocation may compact, which makes other raw pointers into the
 * pool stale.
 */
#include "vm/variables_string_pool.h"

#include <cassert>
#include <cstring>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// Block sizes are even but not multiples of four, so a header may be misaligned for a direct
// 32-bit read.
uint32_t ownerAt(const uint8_t* header) {
  uint32_t v;
  std::memcpy(&v, header, 4);
  return v;
}
void setOwnerAt(uint8_t* header, uint32_t v) { std::memcpy(header, &v, 4); }
uint16_t sizeAt(const uint8_t* header) {
  uint16_t v;
  std::memcpy(&v, header + 4, 2);
  return v;
}

// The header of a block the pool handed out: it lies inside the pool,
// below the top, and its size covers the data behind it.
uint8_t* headerOf([[maybe_unused]] const StringPool& p, const void* data) {
  uint8_t* header = const_cast<uint8_t*>(static_cast<const uint8_t*>(data)) - kPoolHeaderBytes;
  assert(header >= p.bytes.data() && header + kPoolHeaderBytes <= p.bytes.data() + p.top);
  assert(header + sizeAt(header) <= p.bytes.data() + p.top);
  return header;
}

// A request for n bytes takes n + 8 bytes when n is even and n + 7 when it
// is odd: the header, the data, its terminator, and word alignment.
size_t blockCost(size_t n) { return n + (n % 2 == 0 ? 8 : 7); }

}  // namespace

// No record's data pointer is updated here, so none may still point into the pool.
void poolConfigure(VariableTable& t, int bytes) {
  if (bytes < kMinPoolBytes) bytes = kMinPoolBytes;
  if (bytes > kMaxPoolBytes) bytes = kMaxPoolBytes;
  StringPool& p = t.pool;
  p.bytes.assign(static_cast<size_t>(bytes), 0);
  p.top = 0;
  p.compactions = 0;
}

void poolReset(VariableTable& t) {
  StringPool& p = t.pool;
  std::memset(p.bytes.data(), 0, p.top);
  p.top = 0;
}

bool poolContains(const VariableTable& t, const void* ptr) { return poolContains(t.pool, ptr); }

void poolCompact(VariableTable& t) {
  StringPool& p = t.pool;
  uint8_t* base = p.bytes.data();
  size_t from = 0, to = 0;
  while (from + kPoolHeaderBytes <= p.top) {
    uint8_t* header = base + from;
    size_t size = sizeAt(header);
    // Even an empty request costs 8 bytes; a size of 0 would keep the walk in place forever.
    if (size < kPoolHeaderBytes + 2 || from + size > p.top) break;  // never past the top
    uint32_t ref = ownerAt(header);
    VariableRecord* owner = ref ? poolOwnerRecord(t, ref) : nullptr;
    // A buffer whose owner no longer points at it is garbage too.
    if (owner && owner->data == header + kPoolHeaderBytes) {
      if (to != from) {
        // Source and target may overlap: a 20-byte block behind a 12-byte hole moves from 12 to 0.
        std::memmove(base + to, header, size);
        owner->data = base + to + kPoolHeaderBytes;
      }
      to += size;
    }
    from += size;
  }
  std::memset(base + to, 0, p.bytes.size() - to);
  p.top = to;
  ++p.compactions;
}

char* poolAllocate(VariableTable& t, VariableRecord* owner, size_t n) {
  StringPool& p = t.pool;
  size_t cost = blockCost(n);
  // Tested before compacting, so a request that could never fit moves nothing; the cost must also
  // fit the header's 16-bit size.
  if (cost > 0xFFFF || cost > p.bytes.size()) raiseError(kErrPoolOrConstantsFull);
  if (p.top + cost > p.bytes.size()) {
    poolCompact(t);
    if (p.top + cost > p.bytes.size()) raiseError(kErrPoolOrConstantsFull);
  }
  uint8_t* header = p.bytes.data() + p.top;
  // The caller must put the returned pointer in the owner's data before the next allocation, or a
  // compaction discards the block.
  setOwnerAt(header, poolOwnerRef(t, owner));
  uint16_t size = static_cast<uint16_t>(cost);
  std::memcpy(header + 4, &size, 2);
  std::memset(header + kPoolHeaderBytes, 0, cost - kPoolHeaderBytes);
  p.top += cost;
  assert(p.top <= p.bytes.size());
  return reinterpret_cast<char*>(header + kPoolHeaderBytes);
}

void poolFree(VariableTable& t, void* data) {
  if (!data || !poolContains(t, data)) return;
  setOwnerAt(headerOf(t.pool, data), 0);
}

size_t poolCapacity(const VariableTable& t, const void* data) {
  if (!data || !poolContains(t, data)) return 0;
  // Requests of 4 and 5 bytes both cost 12, so either buffer reports 6.
  return sizeAt(headerOf(t.pool, data)) - kPoolHeaderBytes;
}

void poolSetOwner(VariableTable& t, void* data, const VariableRecord* owner) {
  if (!data || !poolContains(t, data)) return;
  setOwnerAt(headerOf(t.pool, data), poolOwnerRef(t, owner));
}

PoolUsage poolUsage(const VariableTable& t) {
  const StringPool& p = t.pool;
  PoolUsage u;
  u.size = static_cast<int>(p.bytes.size());
  u.top = static_cast<int>(p.top);
  u.compactions = p.compactions;
  for (size_t at = 0; at + kPoolHeaderBytes <= p.top;) {
    const uint8_t* header = p.bytes.data() + at;
    size_t size = sizeAt(header);
    if (size < kPoolHeaderBytes + 2) break;
    // Goes by the owner reference alone, so a block its owner no longer points at still counts as
    // live.
    if (ownerAt(header)) {
      ++u.liveBlocks;
      u.liveBytes += static_cast<int>(size);
    }
    at += size;
  }
  return u;
}

}  // namespace quorix
