// A damaged or foreign index file is refused with error 80 before any
// offset taken from it is used: on open for the header, on every page
// read for the page. And a full internal page's extra pointer, which ends
// exactly at byte 512, is read and written as its 4 bytes only.
#include <cstdio>
#include <cstring>

#include "core/error_numbers.h"
#include "db/index_build.h"
#include "index_test_support.h"

namespace quorix::dbtest {
namespace {

class IndexDamageTest : public EngineTest {
 protected:
  // A table of `count` 10-character keys and its bulk-built index.
  WorkArea& indexed(int count) {
    WorkArea& w = create("KEYS.DBF", {{"KEY", 'C', 10, 0}});
    for (int i = 1; i <= count; ++i) {
      EXPECT_EQ(appendBlank(w), 0);
      char text[16];
      std::snprintf(text, sizeof text, "K%05d", i);
      put(w, "KEY", std::string(text));
    }
    EXPECT_EQ(goTop(w), 0);
    auto index = createFieldIndex(w, path("KEYS.NDX"));
    EXPECT_EQ(buildIndex(*index), 0);
    return w;
  }
  // Opens the file and walks it: the first error, or 0.
  int openAndWalk(WorkArea& w) {
    std::unique_ptr<IndexFile> index;
    if (int err = IndexFile::open(w, path("KEYS.NDX"), index)) return err;
    index->setCode(testBlock(kOpFieldValue, 0), {});
    uint32_t record = 0;
    int r = index->first(record);
    while (r == 0) r = index->next(record);
    if (r != kErrEndOfFile) return r;
    r = index->last(record);
    while (r == 0) r = index->previous(record);
    return r == kErrBeginningOfFile ? 0 : r;
  }
};

TEST_F(IndexDamageTest, DamagedHeadersAndPagesGiveError80) {
  WorkArea& w = indexed(100);  // 4 leaves under a root at page 5
  const std::string good = readFile(path("KEYS.NDX"));
  ASSERT_EQ(openAndWalk(w), 0);
  struct Case {
    const char* what;
    size_t offset;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"key type 2", 16, {2}},
      {"entry size not key length + 8", 18, {20}},
      {"key length 0", 12, {0}},
      {"key length past 244", 12, {250}},
      {"keys per page not 504 / entry size", 14, {40}},
      {"root at the next free page", 0, {6, 0, 0, 0}},
      {"root 0", 0, {0, 0, 0, 0}},
      {"next free past the file", 4, {60, 0, 0, 0}},
      {"key text without its end", 24, std::vector<uint8_t>(136, 'A')},
      {"leaf key count past keys per page", 512 + 0, {200}},
      {"count word beyond its low byte", 512 + 1, {1}},
      {"child number past next free", 5 * 512 + 4, {99, 0, 0, 0}},
      {"child number 0 in an internal page", 5 * 512 + 4 + 18, {0, 0, 0, 0}},
      {"root as its own child", 5 * 512 + 4, {5, 0, 0, 0}},
      {"leaf entry with a child", 2 * 512 + 4 + 18, {3, 0, 0, 0}},
      {"leaf entry of record 0", 512 + 8, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    std::memcpy(bad.data() + c.offset, c.bytes.data(), c.bytes.size());
    writeFile(path("KEYS.NDX"), bad);
    EXPECT_EQ(openAndWalk(w), kErrInvalidIndexFile80) << c.what;
  }
  writeFile(path("KEYS.NDX"), good);
  EXPECT_EQ(openAndWalk(w), 0);
}

TEST_F(IndexDamageTest, AFullInternalPageEndsAtItsExtraPointer) {
  WorkArea& w = indexed(29 * 28);  // 29 full leaves under one full root
  IndexHeader h = readIndexHeader(path("KEYS.NDX"));
  ASSERT_EQ(h.root, 30u);
  std::vector<uint8_t> root = readIndexPage(path("KEYS.NDX"), 30);
  EXPECT_EQ(readLe32At(root.data()), 28u);
  EXPECT_EQ(readLe32At(root.data() + 508), 29u);
  EXPECT_EQ(openAndWalk(w), 0);

  // Encoding the page touches nothing past its 512 bytes.
  IndexNode node;
  ASSERT_EQ(decodeIndexPage(root.data(), h, node), 0);
  ASSERT_EQ(node.entries.size(), 29u);
  std::vector<uint8_t> out(kIndexPageSize + 16, 0xA5);
  encodeIndexPage(node, h, out.data());
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + kIndexPageSize), root);
  for (size_t i = kIndexPageSize; i < out.size(); ++i) EXPECT_EQ(out[i], 0xA5) << i;
  // And an insert into the full tree splits the root cleanly.
  auto index = std::unique_ptr<IndexFile>();
  ASSERT_EQ(IndexFile::open(w, path("KEYS.NDX"), index), 0);
  index->setCode(testBlock(kOpFieldValue, 0), {});
  ASSERT_EQ(index->insertKey(std::string("K00000    "), 1), 0);
  EXPECT_EQ(walkIndex(*index).size(), 29u * 28u + 1u);
}

}  // namespace
}  // namespace quorix::dbtest
