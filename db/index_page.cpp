/*
 * Translates the 512-byte pages of an index file to and from IndexHeader and IndexNode. The header
 * has to be decoded or sized first: its key length, entry size and next free page are what the
 * page functions use to find entries and check child numbers. Decoding answers 0 or error 80 and
 * may leave its output partly filled on an error; encoding checks nothing and relies on the caller
 * for valid sizes. No state is kept between calls.
 */
#include "db/index_page.h"

#include <algorithm>
#include <cstring>

#include "core/error_numbers.h"

namespace quorix {

namespace {

constexpr uint32_t kKeyTextOffset = 24;

// The NUL-terminated text in [from, from + room), or false without a NUL.
bool terminatedText(const uint8_t* page, uint32_t from, uint32_t room, std::string& out) {
  const void* end = std::memchr(page + from, 0, room);
  if (!end) return false;
  out.assign(reinterpret_cast<const char*>(page + from),
             static_cast<const uint8_t*>(end) - (page + from));
  return true;
}

}  // namespace

// Expects 1 to 244, since the three sizes are stored as single bytes. A key length of 10 gives
// entries of 18 bytes and 504 / 18 = 28 keys per page.
void setIndexKeyLength(IndexHeader& h, int keyLength) {
  h.keyLength = static_cast<uint8_t>(keyLength);
  h.entrySize = static_cast<uint8_t>(keyLength + 8);
  h.keysPerPage = static_cast<uint8_t>(kIndexEntryArea / h.entrySize);
}

int decodeIndexHeader(const uint8_t* page, uint32_t pageCount, IndexHeader& h) {
  h.root = readLe32At(page);
  h.nextFree = readLe32At(page + 4);
  h.keyLength = page[12];
  h.keysPerPage = page[14];
  h.keyType = page[16];
  h.entrySize = page[18];
  h.unique = (page[23] & kIndexFlagUnique) != 0;
  if (h.keyType != kIndexKeyCharacter && h.keyType != kIndexKeyNumeric)
    return kErrInvalidIndexFile80;
  if (h.keyLength < 1 || h.keyLength > kIndexMaxKeyLength) return kErrInvalidIndexFile80;
  if (h.keyType == kIndexKeyNumeric && h.keyLength != 8) return kErrInvalidIndexFile80;
  if (h.entrySize != h.keyLength + 8) return kErrInvalidIndexFile80;
  // The checks above make the entry size at least 9, so this cannot divide by zero.
  if (h.keysPerPage != kIndexEntryArea / h.entrySize) return kErrInvalidIndexFile80;
  // The next free page may equal the page count, being then the first page past the file's end.
  if (h.nextFree < 2 || h.nextFree > pageCount) return kErrInvalidIndexFile80;
  if (h.root < 1 || h.root >= h.nextFree) return kErrInvalidIndexFile80;
  if (!terminatedText(page, kKeyTextOffset, kIndexForTextOffset - kKeyTextOffset, h.keyText) ||
      h.keyText.empty())
    return kErrInvalidIndexFile80;
  h.forText.clear();
  if ((page[23] & kIndexFlagFor) &&
      !terminatedText(page, kIndexForTextOffset, kIndexPageSize - kIndexForTextOffset, h.forText))
    return kErrInvalidIndexFile80;
  return 0;
}

void encodeIndexHeader(const IndexHeader& h, uint8_t* page) {
  // The zeroed page supplies the terminators of both texts, which are copied without one and cut
  // to leave room for it.
  std::memset(page, 0, kIndexPageSize);
  writeLe32At(page, h.root);
  writeLe32At(page + 4, h.nextFree);
  page[12] = h.keyLength;
  page[14] = h.keysPerPage;
  page[16] = h.keyType;
  page[18] = h.entrySize;
  page[23] = static_cast<uint8_t>((h.unique ? kIndexFlagUnique : 0) |
                                  (h.forText.empty() ? 0 : kIndexFlagFor));
  std::memcpy(page + kKeyTextOffset, h.keyText.data(),
              std::min<size_t>(h.keyText.size(), kIndexKeyTextMax));
  std::memcpy(page + kIndexForTextOffset, h.forText.data(),
              std::min<size_t>(h.forText.size(), kIndexPageSize - kIndexForTextOffset - 1));
}

int decodeIndexPage(const uint8_t* page, const IndexHeader& h, IndexNode& node) {
  uint32_t count = readLe32At(page) & 0xFF;
  if (count > h.keysPerPage || (readLe32At(page) >> 8) != 0) return kErrInvalidIndexFile80;
  node.entries.clear();
  node.internal = false;
  auto validChild = [&h](uint32_t c) { return c >= 1 && c < h.nextFree; };
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = page + 4 + i * h.entrySize;
    IndexEntry entry;
    entry.child = readLe32At(e);
    entry.record = readLe32At(e + 4);
    entry.key.assign(reinterpret_cast<const char*>(e + 8), h.keyLength);
    // The first entry settles whether the page is internal, and the rest must agree with it. A
    // page with count 0 thus reads as an empty leaf.
    if (i == 0) node.internal = entry.child != 0;
    if (node.internal ? !validChild(entry.child) : (entry.child != 0 || entry.record == 0))
      return kErrInvalidIndexFile80;
    node.entries.push_back(std::move(entry));
  }
  if (node.internal) {
    IndexEntry extra;
    // On a full page of 28 entries of 18 bytes the extra pointer sits at 4 + 504 = 508, the last
    // four bytes of the page.
    extra.child = readLe32At(page + 4 + count * h.entrySize);
    if (!validChild(extra.child)) return kErrInvalidIndexFile80;
    node.entries.push_back(std::move(extra));
  }
  return 0;
}

// An internal node needs at least two entries: with a single child the count would be 0 and the
// page would decode as a leaf.
void encodeIndexPage(const IndexNode& node, const IndexHeader& h, uint8_t* page) {
  std::memset(page, 0, kIndexPageSize);
  uint32_t count = static_cast<uint32_t>(node.keyCount());
  writeLe32At(page, count);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t* e = page + 4 + i * h.entrySize;
    const IndexEntry& entry = node.entries[i];
    writeLe32At(e, entry.child);
    // Internal entries carry only their key: a record number there would
    // read as a record of its own to other readers of the format.
    writeLe32At(e + 4, node.internal ? 0 : entry.record);
    std::memcpy(e + 8, entry.key.data(), std::min<size_t>(entry.key.size(), h.keyLength));
  }
  if (node.internal) writeLe32At(page + 4 + count * h.entrySize, node.entries.back().child);
}

}  // namespace quorix
