// Frames survive encoding and decoding unchanged, and every way a frame
// can be broken is refused with its own reason.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dde_frame.h"

namespace quorix {
namespace {

// Builds frames from four values, sends them through encodeDdeFrame and decodeDdeFrame, and
// compares fields and refusal reasons. The frames given to the encoder all come from make. One
// test encodes and decodes in turn; another hands the encoder frames it must turn down. The last
// encodes one good frame, damages a fresh copy of its bytes for each case and expects a particular
// DdeDecode value. No state passes from one test to the next.
DdeFrame make(DdeMessage message, std::uint16_t flags, std::string item, std::string payload) {
  DdeFrame frame;
  frame.message = message;
  frame.flags = flags;
  frame.item = std::move(item);
  frame.payload = std::move(payload);
  return frame;
}

TEST(DdeFrame, RoundTrips) {
  // The Poke case puts item and payload exactly at their maximum, so both bounds are inclusive.
  // The Execute text is given an explicit length of 11 (6 + NUL + 4), because a plain literal
  // would end at the NUL and never test one inside a payload.
  const std::vector<DdeFrame> cases = {
      make(DdeMessage::Initiate, 0, "Memory", "ZARVON"),
      make(DdeMessage::Ack, kDdeAck, "", ""),
      make(DdeMessage::Ack, 2, "NAME", ""),
      make(DdeMessage::Data, kDdeResponse | kDdeRelease | kDdeAckRequested, "NAME",
           "M\xFCller\x80"),
      make(DdeMessage::Poke, kDdeRelease, std::string(kDdeMaxItem, 'I'),
           std::string(kDdeMaxPayload, 'p')),
      make(DdeMessage::Advise, kDdeDeferUpdate | kDdeAckRequested, "NAME", ""),
      make(DdeMessage::Execute, kDdeBusy, "", std::string("GO TOP\0tail", 11)),
      make(DdeMessage::Terminate, 0, "", ""),
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(encodeDdeFrame(cases[i], bytes)) << "case " << i;
    // Nothing is added between or after the parts: "Memory" with "ZARVON" takes the header plus 12
    // bytes, with no terminators.
    EXPECT_EQ(bytes.size(), kDdeHeaderSize + cases[i].item.size() + cases[i].payload.size())
        << "case " << i;
    DdeFrame back;
    ASSERT_EQ(decodeDdeFrame(bytes.data(), bytes.size(), back), DdeDecode::Ok) << "case " << i;
    EXPECT_EQ(back.message, cases[i].message) << "case " << i;
    EXPECT_EQ(back.flags, cases[i].flags) << "case " << i;
    // make never sets format, so this compares the default value after its trip through the bytes.
    EXPECT_EQ(back.format, cases[i].format) << "case " << i;
    EXPECT_EQ(back.item, cases[i].item) << "case " << i;
    EXPECT_EQ(back.payload, cases[i].payload) << "case " << i;
  }
}

TEST(DdeFrame, EncodingRefusesWhatBreaksABound) {
  // Each frame breaks one rule: item or payload one byte over its maximum, a NUL kept in the item
  // by the explicit length 5, a flag bit outside the accepted set, and message number 0.
  const std::vector<DdeFrame> cases = {
      make(DdeMessage::Request, 0, std::string(kDdeMaxItem + 1, 'I'), ""),
      make(DdeMessage::Poke, 0, "NAME", std::string(kDdeMaxPayload + 1, 'p')),
      make(DdeMessage::Request, 0, std::string("NA\0ME", 5), ""),
      make(DdeMessage::Request, 0x0100, "NAME", ""),
      make(static_cast<DdeMessage>(0), 0, "NAME", ""),
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(encodeDdeFrame(cases[i], bytes)) << "case " << i;
  }
}

TEST(DdeFrame, MalformedFramesAreRefused) {
  std::vector<unsigned char> good;
  ASSERT_TRUE(encodeDdeFrame(make(DdeMessage::Poke, kDdeRelease, "NAME", "Smith"), good));
  // Writes v lowest byte first, the order of the frame's 32-bit lengths: 6 becomes 06 00 00 00.
  // The total length sits at offset 0, the payload length at 10.
  const auto set32 = [](std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
  };
  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> damage;
    DdeDecode expected;
  };
  // The good frame carries a 4-byte item and a 5-byte payload. An item length of 3 accounts for
  // only 8 of those 9 bytes, and a payload length of 6 for 10, so both are mismatches although the
  // total length is still right.
  const std::vector<Case> cases = {
      {"empty", [](auto& b) { b.clear(); }, DdeDecode::TooShort},
      {"header cut", [](auto& b) { b.resize(kDdeHeaderSize - 1); }, DdeDecode::TooShort},
      {"length too big", [&](auto& b) { set32(b, 0, static_cast<std::uint32_t>(b.size() + 1)); },
       DdeDecode::LengthMismatch},
      {"packet cut", [](auto& b) { b.pop_back(); }, DdeDecode::LengthMismatch},
      {"trailing byte", [](auto& b) { b.push_back('x'); }, DdeDecode::LengthMismatch},
      {"message 0", [](auto& b) { b[4] = 0; }, DdeDecode::UnknownMessage},
      {"message 10", [](auto& b) { b[4] = 10; }, DdeDecode::UnknownMessage},
      {"reserved flag bit", [](auto& b) { b[6] |= 0x01; }, DdeDecode::UnknownFlags},
      {"item longer than sent", [](auto& b) { b[9] = 10; }, DdeDecode::PayloadMismatch},
      {"item shorter than sent", [](auto& b) { b[9] = 3; }, DdeDecode::PayloadMismatch},
      {"NUL in item", [](auto& b) { b[kDdeHeaderSize + 1] = 0; }, DdeDecode::ItemHasNul},
      {"payload longer than sent", [&](auto& b) { set32(b, 10, 6); }, DdeDecode::PayloadMismatch},
      {"payload over 64 KiB",
       [&](auto& b) {
         // Payload length, buffer and total length are all made to agree, leaving the size limit
         // as the only broken rule. The total is written last because it is taken from the resized
         // buffer.
         set32(b, 10, kDdeMaxPayload + 1);
         b.resize(kDdeHeaderSize + 4 + kDdeMaxPayload + 1, 'p');
         set32(b, 0, static_cast<std::uint32_t>(b.size()));
       },
       DdeDecode::PayloadTooLong},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = good;
    c.damage(bytes);
    DdeFrame frame;
    // A marker showing that a refused decode leaves the caller's item as it was.
    frame.item = "untouched";
    EXPECT_EQ(decodeDdeFrame(bytes.data(), bytes.size(), frame), c.expected) << c.name;
    EXPECT_EQ(frame.item, "untouched") << c.name;
  }
}

}  // namespace
}  // namespace quorix
