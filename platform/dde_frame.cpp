/*
 * Turns a DdeFrame into the bytes of one packet and back. Both directions apply the same bounds,
 * so a frame that encodes also decodes. The header has fixed offsets: total length at 0, message
 * at 4, flags at 5, format at 7, item length at 9 and payload length at 10, with item and payload
 * following from 14.
 */
#include "platform/dde_frame.h"

namespace quorix {

namespace {

void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}

std::uint16_t get16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t get32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Relies on Initiate and Terminate being the lowest and highest values with no gaps between; a
// message added outside that range is refused until this test changes.
bool knownMessage(unsigned char m) {
  return m >= static_cast<unsigned char>(DdeMessage::Initiate) &&
         m <= static_cast<unsigned char>(DdeMessage::Terminate);
}

}  // namespace

const char* ddeDecodeText(DdeDecode result) {
  switch (result) {
    case DdeDecode::Ok: return "ok";
    case DdeDecode::TooShort: return "frame shorter than its header";
    case DdeDecode::LengthMismatch: return "frame length does not match the packet";
    case DdeDecode::UnknownMessage: return "unknown message";
    case DdeDecode::UnknownFlags: return "unknown flag bits";
    case DdeDecode::ItemHasNul: return "item holds a NUL character";
    case DdeDecode::PayloadTooLong: return "payload longer than 64 KiB";
    case DdeDecode::PayloadMismatch: return "payload length does not match the frame";
  }
  return "unknown";
}

bool encodeDdeFrame(const DdeFrame& frame, std::vector<unsigned char>& out) {
  // The item length travels in a single byte, so 255 is the most it can express.
  if (frame.item.size() > kDdeMaxItem || frame.payload.size() > kDdeMaxPayload) return false;
  if (frame.item.find('\0') != std::string::npos) return false;
  if ((frame.flags & ~kDdeKnownFlags) != 0 ||
      !knownMessage(static_cast<unsigned char>(frame.message)))
    return false;
  const std::size_t total = kDdeHeaderSize + frame.item.size() + frame.payload.size();
  out.clear();
  out.reserve(total);
  // The total counts the header too: item A1 with payload 42 gives 14 + 2 + 2 = 18, sent as 12 00
  // 00 00 in hex.
  put32(out, static_cast<std::uint32_t>(total));
  out.push_back(static_cast<unsigned char>(frame.message));
  put16(out, frame.flags);
  put16(out, frame.format);
  out.push_back(static_cast<unsigned char>(frame.item.size()));
  put32(out, static_cast<std::uint32_t>(frame.payload.size()));
  out.insert(out.end(), frame.item.begin(), frame.item.end());
  out.insert(out.end(), frame.payload.begin(), frame.payload.end());
  return true;
}

DdeDecode decodeDdeFrame(const unsigned char* data, std::size_t size, DdeFrame& frame) {
  if (size < kDdeHeaderSize) return DdeDecode::TooShort;
  if (get32(data) != size) return DdeDecode::LengthMismatch;
  if (!knownMessage(data[4])) return DdeDecode::UnknownMessage;
  const std::uint16_t flags = get16(data + 5);
  if ((flags & ~kDdeKnownFlags) != 0) return DdeDecode::UnknownFlags;
  const std::size_t itemLength = data[9];
  const std::uint32_t payloadLength = get32(data + 10);
  if (payloadLength > kDdeMaxPayload) return DdeDecode::PayloadTooLong;
  // The payload limit was tested first, so this sum cannot overflow.
  if (kDdeHeaderSize + itemLength + payloadLength != size) return DdeDecode::PayloadMismatch;
  const char* item = reinterpret_cast<const char*>(data + kDdeHeaderSize);
  for (std::size_t i = 0; i < itemLength; ++i)
    if (item[i] == '\0') return DdeDecode::ItemHasNul;
  // The caller's frame is written from here on, after the last check, so a refused packet leaves
  // it as it was.
  frame.message = static_cast<DdeMessage>(data[4]);
  frame.flags = flags;
  frame.format = get16(data + 7);
  frame.item.assign(item, itemLength);
  frame.payload.assign(item + itemLength, payloadLength);
  return DdeDecode::Ok;
}

}  // namespace quorix
