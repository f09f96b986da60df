/*
 * Converts table header bytes to a TableHeader and back. Parsing walks the descriptors up to the
 * terminator, checks each one, and then compares their summed widths with the stored record
 * length. Encoding derives both lengths from the field list, so its caller need not set them.
 */
#include "db/table_header.h"

#include <cctype>
#include <cstring>

namespace quorix {

namespace {

// Reads one 32-byte descriptor: name from byte 0, type letter at 11, width at 16, decimals at 17.
// The type letter itself is not checked against a list.
bool decodeDescriptor(const uint8_t* d, FieldDescriptor& f) {
  int len = 0;
  while (len < 11 && d[len] != 0) {
    if (d[len] < 0x20) return false;
    ++len;
  }
  // A name of 11 characters has no room for its terminator.
  if (len == 0 || len > 10) return false;
  std::memset(f.name, 0, sizeof f.name);
  for (int i = 0; i < len; ++i) f.name[i] = static_cast<char>(std::toupper(d[i]));
  f.typeLetter = static_cast<char>(d[11]);
  f.width = d[16];
  f.decimals = d[17];
  return f.width >= 1 && f.width <= kMaxFieldWidth &&
         numericDecimalsFit(f.typeLetter, f.width, f.decimals);
}

}  // namespace

// With 3 decimals a width of 5 fits, as in "0.125", and a width of 4 does not.
bool numericDecimalsFit(char typeLetter, int width, int decimals) {
  // The point and one digit before it come first: with fewer places left
  // no number fits, and every read and write of the field would give "*".
  return typeLetter != 'N' || decimals == 0 || decimals + 2 <= width;
}

// Works on a local header and assigns `out` only at the end, so a failed parse leaves the caller's
// value untouched.
int parseTableHeader(const uint8_t* bytes, size_t size, TableHeader& out) {
  if (size < kHeaderPrefix) return kErrInvalidTableHeader;
  TableHeader h;
  h.version = bytes[0];
  if (h.version != kVersionPlain && h.version != kVersionWithMemo) return kErrInvalidTableHeader;
  h.year = bytes[1];
  h.month = bytes[2];
  h.day = bytes[3];
  h.recordCount = readLe32(bytes + 4);
  h.headerLength = readLe16(bytes + 8);
  h.recordLength = readLe16(bytes + 10);
  // Every descriptor must lie inside both the header length and the bytes
  // we were given.
  size_t limit = h.headerLength < size ? h.headerLength : size;
  size_t offset = kHeaderPrefix;
  int sum = 0;
  // With kMaxFields descriptors read, the loop ends without looking for a terminator. Bytes
  // between the terminator and the header length are ignored.
  while (static_cast<int>(h.fields.size()) < kMaxFields) {
    if (offset >= limit) return kErrInvalidTableHeader;  // no terminator
    if (bytes[offset] == kDescriptorEnd) break;
    if (offset + kDescriptorSize > limit) return kErrInvalidTableHeader;
    FieldDescriptor f{};
    if (!decodeDescriptor(bytes + offset, f)) return kErrInvalidTableHeader;
    sum += f.width;
    h.fields.push_back(f);
    offset += kDescriptorSize;
  }
  if (h.fields.empty()) return kErrInvalidTableHeader;
  // The extra byte is the deletion mark in front of the fields: widths 10 and 8 need a record
  // length of 19.
  if (sum > kMaxRecordWidth || h.recordLength != sum + 1) return kErrInvalidTableHeader;
  out = std::move(h);
  return 0;
}

// Also updates the caller's header. Three fields give a header length of 32 + 96 + 1 = 129.
// Nothing is validated here, so names and widths must already be within the limits.
std::vector<uint8_t> encodeTableHeader(TableHeader& header) {
  int n = static_cast<int>(header.fields.size());
  int sum = 0;
  for (const auto& f : header.fields) sum += f.width;
  header.headerLength = static_cast<uint16_t>(kHeaderPrefix + kDescriptorSize * n + 1);
  header.recordLength = static_cast<uint16_t>(sum + 1);
  std::vector<uint8_t> bytes(header.headerLength, 0);
  bytes[0] = header.version;
  bytes[1] = header.year;
  bytes[2] = header.month;
  bytes[3] = header.day;
  writeLe32(&bytes[4], header.recordCount);
  writeLe16(&bytes[8], header.headerLength);
  writeLe16(&bytes[10], header.recordLength);
  for (int i = 0; i < n; ++i) {
    uint8_t* d = &bytes[kHeaderPrefix + kDescriptorSize * i];
    const FieldDescriptor& f = header.fields[i];
    // At most 10 characters are copied, so the eleventh byte stays 0 and ends the name, as
    // decodeDescriptor() requires.
    std::memcpy(d, f.name, strnlen(f.name, 10));
    d[11] = static_cast<uint8_t>(f.typeLetter);
    d[16] = f.width;
    d[17] = f.decimals;
  }
  bytes[header.headerLength - 1] = kDescriptorEnd;
  return bytes;
}

}  // namespace quorix
