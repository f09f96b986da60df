// Memo files: block layout, round trips of the sizes around block ends,
// in-place rewrites, and the mended faults.
#include <cstring>

#include "core/value_type.h"
#include "db/field_text.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/table_header.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

class MemoTest : public EngineTest {
 protected:
  WorkArea& notes() { return create("NOTES.DBF", {{"ID", 'N', 4, 0}, {"TEXT", 'M', 10, 0}}); }
  uint32_t nextFreeOnDisk() {
    std::string b = readFile(path("NOTES.DBT"));
    return readLe32(reinterpret_cast<const uint8_t*>(b.data()));
  }
  static std::string sample(size_t n, char seed = 'a') {
    std::string s(n, ' ');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i % 26);
    return s;
  }
};

TEST_F(MemoTest, NewMemoFileIsOneBlockAndAByte) {
  notes();
  std::string b = readFile(path("NOTES.DBT"));
  ASSERT_EQ(b.size(), 513u);
  EXPECT_EQ(nextFreeOnDisk(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(b[512]), 0x1A);
}

// Sizes on both sides of one and two blocks (with the two terminators),
// the largest text, and several in a row so that each append must find
// its block after the previous one.
TEST_F(MemoTest, RoundTripsAroundBlockEnds) {
  const size_t sizes[] = {0, 510, 511, 1022, 5000, 510, 510, 1, 1022, 0, 4999};
  WorkArea& w = notes();
  for (size_t i = 0; i < std::size(sizes); ++i) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "ID", static_cast<double>(i));
    put(w, "TEXT", sample(sizes[i], static_cast<char>('a' + i)));
  }
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& r = open("NOTES.DBF");
  for (size_t i = 0; i < std::size(sizes); ++i) {
    ASSERT_EQ(gotoRecord(r, static_cast<uint32_t>(i + 1)), 0);
    EXPECT_EQ(memoText(r, "TEXT"), sample(sizes[i], static_cast<char>('a' + i)))
        << "record " << i + 1 << ", " << sizes[i] << " bytes";
  }
}

TEST_F(MemoTest, BlocksAreTakenAsLaidOut) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "TEXT", sample(100));
  ASSERT_EQ(flushRecord(w, true), 0);
  EXPECT_EQ(fieldText(field(w, "TEXT")), "         1");
  EXPECT_EQ(nextFreeOnDisk(), 2u);
  // A longer text does not fit: it goes to the end, block 1 is given up.
  put(w, "TEXT", sample(600));
  ASSERT_EQ(flushRecord(w, true), 0);
  EXPECT_EQ(fieldBlockNumber(field(w, "TEXT")), 2);
  EXPECT_EQ(nextFreeOnDisk(), 4u);
  // Read first, then shorter: rewritten in place.
  ASSERT_EQ(gotoRecord(w, 1), 0);
  EXPECT_EQ(memoText(w, "TEXT").size(), 600u);
  put(w, "TEXT", sample(100, 'q'));
  ASSERT_EQ(flushRecord(w, true), 0);
  EXPECT_EQ(fieldBlockNumber(field(w, "TEXT")), 2);
  EXPECT_EQ(nextFreeOnDisk(), 4u);
  ASSERT_EQ(gotoRecord(w, 1), 0);
  EXPECT_EQ(memoText(w, "TEXT"), sample(100, 'q'));
}

// Appends used to jam once length + 2 was a multiple of 512: the next
// append found the file end exactly at the next free block and failed.
TEST_F(MemoTest, TextFillingWholeBlocksDoesNotJamTheNextAppend) {
  WorkArea& w = notes();
  for (size_t n : {510u, 1022u, 100u}) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "TEXT", sample(n));
  }
  ASSERT_EQ(flushRecord(w, true), 0);
  EXPECT_EQ(nextFreeOnDisk(), 1u + 1 + 2 + 1);
  ASSERT_EQ(gotoRecord(w, 3), 0);
  EXPECT_EQ(fieldBlockNumber(field(w, "TEXT")), 4);
  EXPECT_EQ(memoText(w, "TEXT"), sample(100));
}

// REPLACE with "" on a memo that was not read used to leave the old text.
TEST_F(MemoTest, EmptyTextReplacesAnUnreadMemo) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "TEXT", std::string("old text"));
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& r = open("NOTES.DBF");
  ASSERT_EQ(goTop(r), 0);
  put(r, "TEXT", std::string());
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& again = open("NOTES.DBF");
  ASSERT_EQ(goTop(again), 0);
  EXPECT_EQ(memoText(again, "TEXT"), "");
  EXPECT_EQ(fieldText(field(again, "TEXT")), std::string(10, ' '));
}

TEST_F(MemoTest, EqualTextDoesNotMarkTheRecordChanged) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "TEXT", std::string("same"));
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(memoText(w, "TEXT"), "same");
  put(w, "TEXT", std::string("same"));
  EXPECT_EQ(w.changeFlags & kRecordChanged, 0);
}

TEST_F(MemoTest, LimitsAndBadData) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  BlockValue v;
  v.type = kTypeCharacter;
  v.text = sample(5001);
  EXPECT_EQ(storeFieldValue(w, field(w, "TEXT"), v), kErrTooLongForMemo);
  v.type = kTypeNumeric;
  EXPECT_EQ(storeFieldValue(w, field(w, "TEXT"), v), kErrMemoFieldOrBlockError);
  put(w, "TEXT", std::string("x"));
  ASSERT_EQ(flushRecord(w, true), 0);
  ASSERT_EQ(closeTable(db_, 0), 0);
  // Overwrite the memo's block with 6000 bytes without any terminator.
  std::string dbt = readFile(path("NOTES.DBT"));
  dbt.resize(512);
  dbt += std::string(6000, 'z');
  writeFile(path("NOTES.DBT"), dbt);
  WorkArea& r = open("NOTES.DBF");
  ASSERT_EQ(goTop(r), 0);
  std::string text;
  EXPECT_EQ(memoValue(r, field(r, "TEXT"), text), kErrMemoFieldOrBlockError);
  EXPECT_EQ(text.size(), 5000u);
  // A block number that is not a number.
  std::memcpy(field(r, "TEXT").data, "   12x    ", 10);
  releaseRecordMemos(r);
  EXPECT_EQ(memoValue(r, field(r, "TEXT"), text), kErrMemoFieldOrBlockError);
}

// A next free block past the file's end used to be padded up to: 2 GiB
// of zeros for block 4194304, and a failed allocation for 0x7FFFFFFF. The
// file is damaged: the append gives 97 and leaves it as it was. Each file
// holds block 0 and one text in block 1, so block 2 is the true next free
// block and block 3 already starts past the end.
TEST_F(MemoTest, NextFreeBlockPastTheEndIsDamage) {
  for (uint32_t nextFree : {3u, 0x7FFFFFFFu, 4194304u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(nextFree);
    WorkArea& w = notes();
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "TEXT", std::string("first text"));
    ASSERT_EQ(closeTable(db_, 0), 0);
    std::string dbt = readFile(path("NOTES.DBT"));
    ASSERT_EQ(dbt.size(), 512u + 12u);
    dbt.resize(1024, '\0');
    writeLe32(reinterpret_cast<uint8_t*>(dbt.data()), nextFree);
    writeFile(path("NOTES.DBT"), dbt);
    WorkArea& r = open("NOTES.DBF");
    ASSERT_EQ(goTop(r), 0);
    EXPECT_EQ(memoText(r, "TEXT"), "first text");
    BlockValue v;
    v.type = kTypeCharacter;
    v.text = sample(600);  // does not fit in place
    ASSERT_EQ(storeFieldValue(r, field(r, "TEXT"), v), 0);
    EXPECT_EQ(flushRecord(r, true), kErrMemoFieldOrBlockError);
    EXPECT_EQ(closeTable(db_, 0), kErrMemoFieldOrBlockError);
    EXPECT_EQ(sizeOf(path("NOTES.DBT")), 1024);
    EXPECT_TRUE(readFile(path("NOTES.DBT")) == dbt);
    // A text that fits its old blocks is still written in place.
    WorkArea& again = open("NOTES.DBF");
    ASSERT_EQ(goTop(again), 0);
    EXPECT_EQ(memoText(again, "TEXT"), "first text");
    put(again, "TEXT", std::string("second"));
    EXPECT_EQ(flushRecord(again, true), 0);
    EXPECT_EQ(sizeOf(path("NOTES.DBT")), 1024);
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
}

// A last block cut short (as another writer or a crash may leave it) is
// padded to its end, never further.
TEST_F(MemoTest, ShortLastBlockIsPaddedToItsEnd) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "TEXT", sample(600));
  ASSERT_EQ(closeTable(db_, 0), 0);
  ASSERT_EQ(nextFreeOnDisk(), 3u);
  EXPECT_EQ(sizeOf(path("NOTES.DBT")), 512 + 602);
  WorkArea& r = open("NOTES.DBF");
  ASSERT_EQ(appendBlank(r), 0);
  put(r, "TEXT", std::string("next"));
  ASSERT_EQ(flushRecord(r, true), 0);
  EXPECT_EQ(fieldBlockNumber(field(r, "TEXT")), 3);
  EXPECT_EQ(sizeOf(path("NOTES.DBT")), 3 * 512 + 6);
  EXPECT_EQ(memoText(r, "TEXT"), "next");
}

// A memo field narrower than the block number of its new text (a damaged
// header) used to be filled with '*' after the text was written, so that
// the write succeeded and the text could not be read again. The write now
// fails and the field keeps its old block.
TEST_F(MemoTest, BlockNumberWiderThanTheFieldIsRefused) {
  create("NARROW.DBF", {{"TEXT", 'M', 10, 0}, {"PAD", 'C', 9, 0}});
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::string dbf = readFile(path("NARROW.DBF"));
  dbf[32 + 16] = 1;   // TEXT is one character wide,
  dbf[64 + 16] = 18;  // PAD takes the rest of the record
  writeFile(path("NARROW.DBF"), dbf);
  WorkArea& w = open("NARROW.DBF");
  ASSERT_EQ(field(w, "TEXT").width, 1);
  for (int i = 1; i <= 9; ++i) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "TEXT", sample(10, static_cast<char>('a' + i)));
    ASSERT_EQ(flushRecord(w, true), 0);
  }
  EXPECT_EQ(fieldText(field(w, "TEXT")), "9");
  ASSERT_EQ(appendBlank(w), 0);
  ASSERT_EQ(flushRecord(w, true), 0);
  put(w, "TEXT", sample(10));
  EXPECT_EQ(flushRecord(w, true), kErrMemoFieldOrBlockError);
  EXPECT_EQ(fieldText(field(w, "TEXT")), " ");
  closeTable(db_, 0);
  WorkArea& r = open("NARROW.DBF");
  ASSERT_EQ(gotoRecord(r, 9), 0);
  EXPECT_EQ(memoText(r, "TEXT"), sample(10, 'a' + 9));
  ASSERT_EQ(gotoRecord(r, 10), 0);
  EXPECT_EQ(memoText(r, "TEXT"), "");
}

TEST_F(MemoTest, MissingMemoFileIsCreatedEmpty) {
  WorkArea& w = notes();
  ASSERT_EQ(appendBlank(w), 0);
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::remove(path("NOTES.DBT").c_str());
  WorkArea& r = open("NOTES.DBF");
  EXPECT_NE(r.memoFile, nullptr);
  EXPECT_EQ(sizeOf(path("NOTES.DBT")), 513);
}

TEST_F(MemoTest, PictureDataThroughTheBlockLayer) {
  WorkArea& w = create("PICS.DBF", {{"IMG", 'P', 10, 0}});
  ASSERT_EQ(appendBlank(w), 0);
  std::string picture(1500, '\0');
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7);
  picture[0] = static_cast<char>(1500 & 0xFF);
  picture[1] = static_cast<char>(1500 >> 8);
  ASSERT_EQ(storePicture(w, field(w, "IMG"), reinterpret_cast<const uint8_t*>(picture.data()),
                         picture.size()),
            0);
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& r = open("PICS.DBF");
  ASSERT_EQ(goTop(r), 0);
  std::string back;
  ASSERT_EQ(pictureValue(r, field(r, "IMG"), back), 0);
  std::string expected = picture;
  for (int i = 12; i < 16; ++i) expected[i] = 0;  // handles are not kept
  EXPECT_EQ(back, expected);
  EXPECT_EQ(storePicture(r, field(r, "IMG"), nullptr, 0), kErrMemoFieldOrBlockError);
}

}  // namespace
}  // namespace quorix::dbtest
