// The memory file (".MEM") written by SAVE and read by RESTORE: a 4-byte
// signature, then per variable its 44-byte record and the bytes of its
// value, then an end entry whose first byte is 0.
//
// The record is written with its pointer members (name-tree children,
// data, picture) zeroed, so that files are the same for the same
// variables and hold no addresses. Value bytes are text of the record's
// width: Integer "%17d", Logical "T" or "F", Date "YYYYMMDD" (eight blanks
// for the blank date), Numeric as LIST MEMORY shows it, Character the text;
// a Picture is followed by its picture-size bytes of picture data.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/variable_record.h"

namespace quorix {

constexpr uint8_t kMemoryFileSignature[4] = {0x0F, 0xFF, 0xFF, 0xFF};
constexpr int kMemoryEndEntryBytes = 2;

// Record offsets.
constexpr int kMemName = 0;
constexpr int kMemType = 11;
constexpr int kMemWidth = 12;
constexpr int kMemDecimals = 14;
constexpr int kMemFlags = 15;
constexpr int kMemBalance = 16;
constexpr int kMemArea = 17;
constexpr int kMemBindingSlot = 34;
constexpr int kMemValue = 36;

// Widths of the value text of the fixed-width types.
constexpr int kMemIntegerWidth = 17;
constexpr int kMemLogicalWidth = 1;
constexpr int kMemDateWidth = 8;
constexpr int kMemNumericWidth = 17;
constexpr int kMemNumericDecimalsMax = 15;
constexpr uint32_t kMemPictureMin = 16;
constexpr uint32_t kMemPictureMax = 65520;

// The types SAVE writes; others (arrays, expressions, pointers) stay out.
bool isSavableType(int type);

void encodeMemoryRecord(const VariableRecord& var, uint8_t out[kVariableRecordDiskSize]);

// One entry's record as RESTORE needs it.
struct MemoryEntry {
  char name[kNameMax + 1];
  uint8_t type;
  uint16_t width;
  uint8_t decimals;
  uint8_t flags;
  uint32_t pictureSize;
  // Bytes of value that follow the record.
  size_t valueBytes() const;
};

// Checks a record read from a file: a NUL-terminated name of printable
// characters, a savable type, the width its type must have. False for a
// damaged record.
bool decodeMemoryRecord(const uint8_t in[kVariableRecordDiskSize], MemoryEntry& out);

}  // namespace quorix
