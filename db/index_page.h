// The ".NDX" file layout: the header page and the B-tree pages, decoded
// into plain structures and encoded back. Every field read from a file is
// checked here, so a damaged or foreign file is refused (error 80) before
// any offset taken from it is used.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

constexpr uint32_t kIndexPageSize = 512;
constexpr uint32_t kIndexEntryArea = 504;  // the bytes after the count, less the extra pointer
constexpr int kIndexMaxDepth = 32;
// Two keys per page at least: 504 / (244 + 8) = 2.
constexpr int kIndexMaxKeyLength = 244;
constexpr size_t kIndexKeyTextMax = 127;  // stored NUL-terminated in 136 bytes
constexpr uint32_t kIndexForTextOffset = 160;

constexpr uint8_t kIndexKeyCharacter = 0;
constexpr uint8_t kIndexKeyNumeric = 1;
constexpr uint8_t kIndexFlagUnique = 0x01;
constexpr uint8_t kIndexFlagFor = 0x10;

struct IndexHeader {
  uint32_t root = 1;
  uint32_t nextFree = 2;
  uint8_t keyLength = 0;
  uint8_t keysPerPage = 0;
  uint8_t keyType = kIndexKeyCharacter;
  uint8_t entrySize = 0;
  bool unique = false;
  std::string keyText;
  std::string forText;  // empty: no FOR condition
};

// Key length to the derived sizes.
void setIndexKeyLength(IndexHeader& h, int keyLength);

// 0, or 80 when the page is not a header this engine can trust: a key
// type other than 0 or 1, sizes that disagree with the key length, a
// Numeric key not 8 bytes long, a root or next free page outside the
// file's `pageCount` pages, or texts without their terminator.
int decodeIndexHeader(const uint8_t* page, uint32_t pageCount, IndexHeader& h);
void encodeIndexHeader(const IndexHeader& h, uint8_t* page);

// One slot of a page. In a leaf every entry has child 0. In memory an
// internal page lists all its children; the last one is the extra pointer
// on disk, whose key and record number are not stored.
struct IndexEntry {
  uint32_t child = 0;
  uint32_t record = 0;
  std::string key;  // keyLength bytes
};

struct IndexNode {
  std::vector<IndexEntry> entries;
  bool internal = false;
  // Keyed entries as the page's count word gives them.
  size_t keyCount() const { return internal ? entries.size() - 1 : entries.size(); }
};

// 0, or 80 when the count passes the keys per page, a child number lies
// outside 1..nextFree-1, a page mixes leaf and internal entries, or a leaf
// entry has record number 0.
int decodeIndexPage(const uint8_t* page, const IndexHeader& h, IndexNode& node);
// The node must fit: at most keysPerPage keys. The extra pointer of an
// internal page is written as its 4 bytes only; a full page ends there.
// Internal entries are written with record number 0.
void encodeIndexPage(const IndexNode& node, const IndexHeader& h, uint8_t* page);

inline uint32_t readLe32At(const uint8_t* p) {
  return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline void writeLe32At(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace quorix
