// Header validation: damaged headers give error 42, never a read outside
// the header.
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "db/file_layer.h"
#include "db/table_header.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

// Round-trips table headers through encodeTableHeader and parseTableHeader, then feeds the parser
// altered bytes. sampleHeader builds Character fields of ten places, sampleBytes encodes them, and
// the damage tests change those bytes before parsing, so a refusal comes from the change and not
// from the sample. The last tests write such bytes to real files and open them as tables, where a
// bad header must give the same error and a count that is too high must be lowered. The offsets
// rely on one layout: a 32-byte prefix, 32 bytes for each field descriptor, then a terminator
// byte.
TableHeader sampleHeader(int fields = 3) {
  TableHeader h;
  for (int i = 0; i < fields; ++i) {
    FieldDescriptor d{};
    std::snprintf(d.name, sizeof d.name, "F%d", i % 1000);
    d.typeLetter = 'C';
    d.width = 10;
    h.fields.push_back(d);
  }
  return h;
}

std::vector<uint8_t> sampleBytes(int fields = 3) {
  TableHeader h = sampleHeader(fields);
  return encodeTableHeader(h);
}

TEST(TableHeader, EncodedHeaderDecodes) {
  TableHeader in = sampleHeader();
  in.recordCount = 7;
  std::vector<uint8_t> bytes = encodeTableHeader(in);
  EXPECT_EQ(bytes.size(), 32u + 3 * 32 + 1);
  TableHeader out;
  ASSERT_EQ(parseTableHeader(bytes.data(), bytes.size(), out), 0);
  EXPECT_EQ(out.recordCount, 7u);
  // The sample does not set this length; the encoder adds it up from the widths: 1 byte for the
  // deletion mark plus 3 * 10.
  EXPECT_EQ(out.recordLength, 31);
  ASSERT_EQ(out.fields.size(), 3u);
  EXPECT_STREQ(out.fields[2].name, "F2");
}

TEST(TableHeader, AllOneHundredTwentyEightSlotsNeedNoTerminator) {
  std::vector<uint8_t> bytes = sampleBytes(128);
  // Header length without the terminator byte, and no terminator.
  bytes.pop_back();
  // 32 + 128 * 32 = 4128, so the stored length now ends with the last descriptor. Left at 4129 it
  // would reach one byte past the data.
  writeLe16(&bytes[8], static_cast<uint16_t>(bytes.size()));
  TableHeader out;
  EXPECT_EQ(parseTableHeader(bytes.data(), bytes.size(), out), 0);
  EXPECT_EQ(out.fields.size(), 128u);
}

TEST(TableHeader, DamagedHeadersAreRejected) {
  struct Case {
    const char* what;
    // Each entry edits the 129 bytes of a three-field header. Offset 8 holds the header length, 10
    // the record length and 32 the first descriptor; within a descriptor the type is at 11, the
    // width at 16 and the decimals at 17.
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"unknown version", [](auto& b) { b[0] = 0x30; }},
      {"header length shorter than the descriptors", [](auto& b) { writeLe16(&b[8], 40); }},
      {"header length beyond the bytes, no terminator", [](auto& b) { b.back() = 'X'; }},
      {"header length zero", [](auto& b) { writeLe16(&b[8], 0); }},
      {"record length off by one", [](auto& b) { writeLe16(&b[10], 32); }},
      {"field width 255",
       [](auto& b) {
         b[32 + 16] = 255;
         // The record length follows to 276, so the sum still agrees and the width itself has to
         // be what is refused.
         writeLe16(&b[10], 31 - 10 + 255);
       }},
      {"field width 0",
       [](auto& b) {
         b[32 + 16] = 0;
         // 21 is 1 + 0 + 10 + 10: again the sum agrees and the zero width alone is wrong.
         writeLe16(&b[10], 21);
       }},
      {"name of eleven characters", [](auto& b) { std::memset(&b[32], 'A', 11); }},
      {"Numeric field with 200 decimals in 10 places",
       [](auto& b) {
         b[32 + 11] = 'N';
         b[32 + 17] = 200;
       }},
      {"Numeric field with 9 decimals in 10 places",
       [](auto& b) {
         b[32 + 11] = 'N';
         // 9 decimals, the point and one digit before it need 11 places, one more than the field
         // has.
         b[32 + 17] = 9;
       }},
      {"control character in a name", [](auto& b) { b[32 + 1] = 0x07; }},
      {"empty name", [](auto& b) { std::memset(&b[64], 0, 11); }},
      {"terminator missing", [](auto& b) { b[32 + 3 * 32] = 0; }},
      {"no fields", [](auto& b) { b[32] = 0x0D; }},
      {"cut inside a descriptor", [](auto& b) { b.resize(50); }},
      {"cut inside the prefix", [](auto& b) { b.resize(20); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = sampleBytes();
    c.damage(bytes);
    TableHeader out;
    EXPECT_EQ(parseTableHeader(bytes.data(), bytes.size(), out), kErrInvalidTableHeader) << c.what;
  }
}

// Decimals that leave the point and one digit: the most a field can have.
// Other types do not use the byte, so it is not checked for them.
TEST(TableHeader, DecimalsThatFitAreAccepted) {
  for (char type : {'N', 'C'}) {
    std::vector<uint8_t> bytes = sampleBytes();
    bytes[32 + 11] = static_cast<uint8_t>(type);
    bytes[32 + 17] = type == 'N' ? 8 : 200;
    TableHeader out;
    ASSERT_EQ(parseTableHeader(bytes.data(), bytes.size(), out), 0) << type;
    EXPECT_EQ(out.fields[0].decimals, type == 'N' ? 8 : 200);
  }
}

TEST(TableHeader, RecordsWiderThan4000BytesAreRejected) {
  TableHeader h = sampleHeader(0);
  for (int i = 0; i < 16; ++i) {
    FieldDescriptor d{};
    std::snprintf(d.name, sizeof d.name, "W%d", i);
    d.typeLetter = 'C';
    d.width = 251;  // 16 x 251 = 4016
    h.fields.push_back(d);
  }
  // Each width is legal by itself and 16 fields are few, so the total, 4017 with the deletion
  // mark, is the one limit crossed.
  std::vector<uint8_t> bytes = encodeTableHeader(h);
  TableHeader out;
  EXPECT_EQ(parseTableHeader(bytes.data(), bytes.size(), out), kErrInvalidTableHeader);
}

// Random damage never reads outside the bytes given (checked by the
// sanitizer build) and yields either a sound header or 42.
TEST(TableHeader, RandomDamageGivesAnErrorOrASoundHeader) {
  // The fixed seed repeats the same damage in each run, so a failing round can be reproduced.
  std::mt19937 rng(1234);
  for (int round = 0; round < 20000; ++round) {
    std::vector<uint8_t> bytes = sampleBytes(1 + round % 5);
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
    // About one round in four is also cut short, to a length between 0 and one byte less than the
    // whole.
    if (rng() % 4 == 0) bytes.resize(rng() % bytes.size());
    TableHeader out;
    int r = parseTableHeader(bytes.data(), bytes.size(), out);
    ASSERT_TRUE(r == 0 || r == kErrInvalidTableHeader);
    if (r == 0) {
      int sum = 0;
      for (const auto& f : out.fields) {
        ASSERT_GE(f.width, 1);
        ASSERT_LE(f.width, 254);
        if (f.typeLetter == 'N' && f.decimals > 0) {
          ASSERT_LE(f.decimals + 2, f.width);
        }
        sum += f.width;
      }
      ASSERT_EQ(out.recordLength, sum + 1);
      // The accepted descriptors must lie within the bytes that were really given, also after a
      // cut.
      ASSERT_LE(32u + 32u * out.fields.size(), bytes.size());
    }
  }
}

class DamagedTableFile : public EngineTest {};

TEST_F(DamagedTableFile, OpensWithErrorAndLeavesTheSlotEmpty) {
  std::vector<uint8_t> bytes = sampleBytes();
  bytes[32 + 16] = 255;
  writeFile(path("BAD.DBF"), std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(openTable(db_, 0, path("BAD.DBF")), kErrInvalidTableHeader);
  // A failed open must leave no half-built area behind: the next calls open into the same slot.
  EXPECT_EQ(db_.areas[0], nullptr);
  writeFile(path("SHORT.DBF"), "\x03\x01\x02");
  EXPECT_EQ(openTable(db_, 0, path("SHORT.DBF")), kErrInvalidTableHeader);
  EXPECT_EQ(openTable(db_, 0, path("NONE.DBF")), 79);
}

TEST_F(DamagedTableFile, CountAboveTheRecordsPresentIsLowered) {
  std::vector<uint8_t> bytes = sampleBytes(1);  // one field of 10
  writeLe32(&bytes[4], 10);
  std::string file(bytes.begin(), bytes.end());
  for (int i = 0; i < 3; ++i) file += " record " + std::to_string(i) + "  ";  // 1 + 10 bytes
  file += "half";                                                             // a cut fourth record
  writeFile(path("CUT.DBF"), file);
  WorkArea& w = open("CUT.DBF");
  // The file has 65 + 3 * 11 + 4 = 102 bytes. The 37 after the header hold three whole records,
  // and the 4 left over do not count as one.
  EXPECT_EQ(w.recordCount, 3u);
  EXPECT_EQ(goBottom(w), 0);
  EXPECT_EQ(w.recordNumber, 3u);
}

}  // namespace
}  // namespace quorix::dbtest
