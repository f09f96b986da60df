// The ".DBF" header and field descriptors: decoding with full validation,
// and encoding for new tables. Pure functions over bytes, so that damaged
// files can be checked without opening anything.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/error_numbers.h"

namespace quorix {

constexpr uint8_t kVersionPlain = 0x03;
constexpr uint8_t kVersionWithMemo = 0x83;
constexpr int kHeaderPrefix = 32;
constexpr int kDescriptorSize = 32;
constexpr int kMaxFields = 128;
constexpr int kMaxFieldWidth = 254;
constexpr int kMaxRecordWidth = 4000;  // sum of the field widths
constexpr uint8_t kDescriptorEnd = 0x0D;

struct FieldDescriptor {
  char name[11];    // upper case, NUL-terminated
  char typeLetter;  // as stored
  uint8_t width;    // 1..254
  uint8_t decimals;
};

struct TableHeader {
  uint8_t version = kVersionPlain;
  uint8_t year = 0, month = 0, day = 0;  // year since 1900
  uint32_t recordCount = 0;
  uint16_t headerLength = 0;
  uint16_t recordLength = 0;  // 1 + sum of the widths
  std::vector<FieldDescriptor> fields;
};

// Whether a field of that type letter, width and decimals can hold a number:
// a Numeric field needs width >= decimals + 2 when it has decimals ("0.5"
// takes three places with one decimal); other types do not use decimals.
bool numericDecimalsFit(char typeLetter, int width, int decimals);

// Decodes the first `size` bytes of a table file. 0, or 42 for anything
// that is not a sound header: unknown version, header length that does not
// hold the descriptors, bad name, width 0 or 255, record length not equal
// to the widths plus 1, records wider than 4000 bytes, a Numeric field
// whose decimals leave no room for a number (numericDecimalsFit).
int parseTableHeader(const uint8_t* bytes, size_t size, TableHeader& out);

// The header bytes (prefix, descriptors, terminator) for `header`, whose
// headerLength and recordLength are computed here.
std::vector<uint8_t> encodeTableHeader(TableHeader& header);

// Reads and writes the little-endian numbers of the header.
inline uint32_t readLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t readLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline void writeLe32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
inline void writeLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace quorix
