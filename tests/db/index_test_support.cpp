/*
 * Builds index files for the engine tests and reads them back in two ways. Creation and the
 * ordered walk go through IndexFile, while the page readers load the file by path and decode its
 * bytes, so they show what has reached the file and not what the open index holds.
 */
#include "index_test_support.h"

#include <cstdio>

#include "core/error_numbers.h"

namespace quorix::dbtest {

std::unique_ptr<IndexFile> createFieldIndex(WorkArea& w, const std::string& path, bool unique) {
  IndexDefinition d;
  d.keyText = "KEY";
  d.keyCode = testBlock(kOpFieldValue, 0);
  d.unique = unique;
  std::unique_ptr<IndexFile> index;
  EXPECT_EQ(IndexFile::create(w, path, d, index), 0);
  return index;
}

std::vector<uint32_t> walkIndex(IndexFile& index) {
  std::vector<uint32_t> records;
  uint32_t record = 0;
  // Any nonzero result ends the walk, so a failing read looks like a shorter index.
  for (int r = index.first(record); r == 0; r = index.next(record)) records.push_back(record);
  return records;
}

std::vector<uint8_t> readIndexPage(const std::string& path, uint32_t n) {
  std::string bytes = readFile(path);
  std::vector<uint8_t> page(kIndexPageSize, 0);
  // A page not wholly in the file comes back as zeros, so its key count reads as 0.
  if (bytes.size() >= (n + 1) * kIndexPageSize)
    std::copy(bytes.begin() + n * kIndexPageSize, bytes.begin() + (n + 1) * kIndexPageSize,
              page.begin());
  return page;
}

IndexHeader readIndexHeader(const std::string& path) {
  IndexHeader h;
  std::vector<uint8_t> page = readIndexPage(path, 0);
  EXPECT_EQ(decodeIndexHeader(page.data(), 1u << 30, h), 0);
  return h;
}

uint32_t pageKeyCount(const std::string& path, uint32_t n) {
  return readLe32At(readIndexPage(path, n).data());
}

}  // namespace quorix::dbtest
