// Index fixtures of the engine tests: a table of one key field, its index
// created on the current record, and the tree read back page by page.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/index_file.h"
#include "db/index_page.h"
#include "db_test_support.h"

namespace quorix::dbtest {

// An index on field 0 of `w` (key text "KEY"), created on the current
// record of `w` (or blank when there is none).
std::unique_ptr<IndexFile> createFieldIndex(WorkArea& w, const std::string& path,
                                            bool unique = false);
// Every (record number) of the index in key order, by first/next.
std::vector<uint32_t> walkIndex(IndexFile& index);
// Page `n` of the file at `path`.
std::vector<uint8_t> readIndexPage(const std::string& path, uint32_t n);
IndexHeader readIndexHeader(const std::string& path);
uint32_t pageKeyCount(const std::string& path, uint32_t n);

}  // namespace quorix::dbtest
