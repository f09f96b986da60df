// The record of a memory file entry: written without addresses, read back
// only when it is a record SAVE could have written.
#include <gtest/gtest.h>

#include <cstring>

#include "core/value_type.h"
#include "statements/memory_file.h"

namespace quorix {
namespace {

TEST(MemoryFileFormat, PointerMembersAreWrittenAsZero) {
  VariableRecord v{};
  std::strcpy(v.name, "TOTAL");
  v.type = kTypeCharacter;
  v.width = 3;
  v.area = kMemoryVarArea;
  // Real addresses go in on purpose: a record that let one through would show nonzero bytes in the
  // check of offsets 18 to 33.
  v.left = v.right = &v;
  v.data = &v;
  v.picture = &v;
  v.bindingSlot = 7;
  uint8_t out[kVariableRecordDiskSize];
  encodeMemoryRecord(v, out);
  for (int i = 18; i < 34; ++i) EXPECT_EQ(out[i], 0) << "offset " << i;
  // The name field is eleven bytes, the five letters and six zeros, so nothing stale follows a
  // short name.
  EXPECT_EQ(std::memcmp(out, "TOTAL\0\0\0\0\0\0", 11), 0);
  EXPECT_EQ(out[kMemType], kTypeCharacter);
  EXPECT_EQ(out[kMemWidth], 3);
  EXPECT_EQ(out[kMemArea], kMemoryVarArea);
  EXPECT_EQ(out[kMemBindingSlot], 7);
}

TEST(MemoryFileFormat, RoundTripsAndRejectsDamagedRecords) {
  VariableRecord v{};
  std::strcpy(v.name, "N");
  v.type = kTypeNumeric;
  v.width = 17;
  v.decimals = 2;
  uint8_t good[kVariableRecordDiskSize];
  encodeMemoryRecord(v, good);
  MemoryEntry e;
  // The undamaged record has to decode first, or the rejections below would prove nothing.
  ASSERT_TRUE(decodeMemoryRecord(good, e));
  EXPECT_STREQ(e.name, "N");
  EXPECT_EQ(e.valueBytes(), 17u);

  struct Damage {
    const char* what;
    int offset;
    uint8_t byte;
  };
  const Damage kDamage[] = {
      {"no terminator", 1, 'X'},        {"control character", 0, 0x07},
      {"unknown type", kMemType, 99},   {"array", kMemType, kTypeArray},
      {"numeric width", kMemWidth, 30}, {"decimals", kMemDecimals, 40},
  };
  for (const Damage& d : kDamage) {
    uint8_t bad[kVariableRecordDiskSize];
    // Starts again from the good bytes, so a rejection can come only from this row's damage.
    std::memcpy(bad, good, sizeof bad);
    // One changed byte would not do here: more zeros follow the one-letter name, so the whole
    // field is filled to leave no terminator in it.
    if (std::strcmp(d.what, "no terminator") == 0)
      std::memset(bad, 'X', kNameMax + 1);
    else
      bad[d.offset] = d.byte;
    EXPECT_FALSE(decodeMemoryRecord(bad, e)) << d.what;
  }
}

}  // namespace
}  // namespace quorix
