/*
 * Turns a variable record into the fixed-size byte image of a memory file, and such an image back
 * into a checked entry. Both directions use the same offsets and low-byte-first helpers, so the
 * layout depends neither on struct padding nor on the machine's byte order. Decoding settles how
 * many value bytes follow the record, which a reader needs before it can go on to the next one.
 */
#include <cstring>

#include "core/value_type.h"
#include "statements/memory_file.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// Low byte first: 0x1234 is stored as 34 12.
void put16(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* at, uint32_t v) {
  put16(at, static_cast<uint16_t>(v));
  put16(at + 2, static_cast<uint16_t>(v >> 16));
}
uint16_t get16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }
uint32_t get32(const uint8_t* at) {
  return get16(at) | (static_cast<uint32_t>(get16(at + 2)) << 16);
}

constexpr uint16_t kMaxCharacterWidth = 0xFFF0;

}  // namespace

bool isSavableType(int type) {
  switch (type) {
    case kTypeInteger:
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeCharacter:
    case kTypePicture: return true;
    default: return false;
  }
}

void encodeMemoryRecord(const VariableRecord& var, uint8_t out[kVariableRecordDiskSize]) {
  std::memset(out, 0, kVariableRecordDiskSize);
  std::memcpy(out + kMemName, var.name, strnlen(var.name, kNameMax));
  out[kMemType] = var.type;
  put16(out + kMemWidth, var.width);
  out[kMemDecimals] = var.decimals;
  out[kMemFlags] = var.flags;
  out[kMemBalance] = static_cast<uint8_t>(var.balance);
  out[kMemArea] = var.area;
  // Offsets 18 to 33 (children, data, picture) stay zero.
  put16(out + kMemBindingSlot, static_cast<uint16_t>(var.bindingSlot));
  uint8_t* value = out + kMemValue;
  switch (var.type) {
    case kTypeInteger:
    case kTypeLogical: put16(value, static_cast<uint16_t>(var.value.integer)); break;
    case kTypeDate: put32(value, static_cast<uint32_t>(var.value.date)); break;
    case kTypeNumeric: {
      // The number's bit pattern is copied, not converted, and stored with its low half first.
      uint64_t bits;
      std::memcpy(&bits, &var.value.numeric, sizeof bits);
      put32(value, static_cast<uint32_t>(bits));
      put32(value + 4, static_cast<uint32_t>(bits >> 32));
      break;
    }
    case kTypePicture: put32(value, var.value.pictureSize); break;
    default: break;
  }
}

// A Picture's length comes from its value field, because its width is not checked on decoding.
size_t MemoryEntry::valueBytes() const { return type == kTypePicture ? pictureSize : width; }

bool decodeMemoryRecord(const uint8_t in[kVariableRecordDiskSize], MemoryEntry& out) {
  out = MemoryEntry{};
  // The search covers kNameMax + 1 bytes, so a name that passes fits out.name together with its
  // terminator, which the cleared entry already holds.
  const void* nul = std::memchr(in + kMemName, 0, kNameMax + 1);
  if (!nul) return false;
  size_t length = static_cast<size_t>(static_cast<const uint8_t*>(nul) - (in + kMemName));
  if (length == 0) return false;
  for (size_t i = 0; i < length; ++i) {
    uint8_t c = in[kMemName + i];
    // Blanks and control characters are refused, while bytes from 0x80 up pass; ASCII small
    // letters become capitals.
    if (c <= ' ' || c == 0x7F) return false;
    out.name[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  }
  out.type = in[kMemType];
  out.width = get16(in + kMemWidth);
  out.decimals = in[kMemDecimals];
  out.flags = in[kMemFlags];
  switch (out.type) {
    case kTypeInteger: return out.width == kMemIntegerWidth;
    case kTypeLogical: return out.width == kMemLogicalWidth;
    case kTypeDate: return out.width == kMemDateWidth;
    case kTypeNumeric:
      return out.width == kMemNumericWidth && out.decimals <= kMemNumericDecimalsMax;
    case kTypeCharacter: return out.width <= kMaxCharacterWidth;
    case kTypePicture:
      out.pictureSize = get32(in + kMemValue);
      return out.pictureSize >= kMemPictureMin && out.pictureSize <= kMemPictureMax;
    default: return false;
  }
}

}  // namespace quorix
