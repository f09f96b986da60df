// The frames of a DDE conversation over a local socket: one frame per
// packet, little-endian, with hard bounds so that a partner cannot make us
// read or keep more than a frame's worth. docs/dde.md has the layout.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

enum class DdeMessage : std::uint8_t {
  Initiate = 1,
  Ack = 2,
  Data = 3,
  Request = 4,
  Poke = 5,
  Advise = 6,
  Unadvise = 7,
  Execute = 8,
  Terminate = 9,
};

// The flags word. Its low byte is the application's return code of a
// negative acknowledgement.
inline constexpr std::uint16_t kDdeAck = 0x8000;
inline constexpr std::uint16_t kDdeBusy = 0x4000;
inline constexpr std::uint16_t kDdeRelease = 0x2000;
inline constexpr std::uint16_t kDdeResponse = 0x1000;
inline constexpr std::uint16_t kDdeAckRequested = 0x0800;
inline constexpr std::uint16_t kDdeDeferUpdate = 0x0400;
inline constexpr std::uint16_t kDdeCodeMask = 0x00FF;
inline constexpr std::uint16_t kDdeKnownFlags = kDdeAck | kDdeBusy | kDdeRelease | kDdeResponse |
                                                kDdeAckRequested | kDdeDeferUpdate | kDdeCodeMask;

inline constexpr std::uint16_t kDdeFormatText = 1;
inline constexpr std::size_t kDdeMaxItem = 255;
inline constexpr std::size_t kDdeMaxPayload = 64 * 1024;
// length(4) message(1) flags(2) format(2) item length(1) payload length(4)
inline constexpr std::size_t kDdeHeaderSize = 14;
inline constexpr std::size_t kDdeMaxFrame = kDdeHeaderSize + kDdeMaxItem + kDdeMaxPayload;

struct DdeFrame {
  DdeMessage message = DdeMessage::Ack;
  std::uint16_t flags = 0;
  std::uint16_t format = kDdeFormatText;
  std::string item;     // Windows-1252, no NUL
  std::string payload;  // Windows-1252
};

enum class DdeDecode {
  Ok,
  TooShort,
  LengthMismatch,
  UnknownMessage,
  UnknownFlags,
  ItemHasNul,
  PayloadTooLong,
  PayloadMismatch,
};

// Why a frame was refused, for messages.
const char* ddeDecodeText(DdeDecode result);

// False when the frame breaks a bound (item or payload too long, NUL in
// the item, flags outside the known set); nothing is written then.
bool encodeDdeFrame(const DdeFrame& frame, std::vector<unsigned char>& out);
DdeDecode decodeDdeFrame(const unsigned char* data, std::size_t size, DdeFrame& frame);

}  // namespace quorix
