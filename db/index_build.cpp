/*
 * Builds an index tree from the bottom up out of the records of a work area. gather turns each
 * included record into a fixed-length entry for the sorter, and buildIndex reads the entries back
 * in key and record order as the leaf level. writeLevel writes that level and then the ones above
 * it, until a single page is left to be the root. finishBuild comes last, so an error on the way
 * returns before the header is written.
 */
#include "db/index_build.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/error_numbers.h"
#include "db/database.h"
#include "db/file_layer.h"
#include "db/index_file.h"
#include "db/index_key.h"
#include "db/progress.h"
#include "db/record_sorter.h"
#include "db/table_io.h"
#include "db/temporary_file.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// A sorted entry: the record number (4 bytes) and the key.
struct Child {
  // The child page for an upper level; 0 for a leaf entry, which carries a record number instead.
  uint32_t page;
  std::string key;
  uint32_t record;
};

// SET DELETED off, the filter and the open indexes set aside for a scoped
// walk; all put back however the build ends.
class PlainWalk {
 public:
  explicit PlainWalk(WorkArea& w) : w_(w), deleted_(w.database->settings.deleted) {
    w.database->settings.deleted = false;
    filter_ = std::move(w.filter);
    indexes_ = std::move(w.indexes);
    w.indexes.clear();
  }
  ~PlainWalk() {
    w_.database->settings.deleted = deleted_;
    w_.filter = std::move(filter_);
    w_.indexes = std::move(indexes_);
  }
  PlainWalk(const PlainWalk&) = delete;
  PlainWalk& operator=(const PlainWalk&) = delete;

 private:
  WorkArea& w_;
  bool deleted_;
  std::unique_ptr<TableFilter> filter_;
  std::vector<std::unique_ptr<TableIndex>> indexes_;
};

// A file's name without its directory and extension, as the progress
// window names it.
std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

int addBuffer(IndexFile& index, RecordSorter& sorter, uint32_t record,
              std::vector<uint8_t>& entry) {
  std::string key;
  bool included = true;
  if (int err = index.keyOfBuffer(key, included)) return err;
  if (!included) return 0;
  // Low byte first, as the comparison in buildIndex puts it together again: record 258 is stored
  // as 2, 1, 0, 0.
  entry[0] = static_cast<uint8_t>(record);
  entry[1] = static_cast<uint8_t>(record >> 8);
  entry[2] = static_cast<uint8_t>(record >> 16);
  entry[3] = static_cast<uint8_t>(record >> 24);
  // The key must be exactly keyLength bytes. The entry is reused for each record, so a shorter key
  // would keep the tail of the one before, and a longer one would run past the end.
  std::memcpy(entry.data() + 4, key.data(), key.size());
  return sorter.add(entry.data());
}

int gather(IndexFile& index, RecordSorter& sorter, const IndexBuildOptions& options) {
  WorkArea& w = index.area();
  std::vector<uint8_t> entry(4 + index.header().keyLength);
  ProgressTicker progress(w.recordCount,
                          "Index " + baseName(w.fileName) + " to " + baseName(index.path()));
  if (!options.scope) {
    // Straight through the file with the read-ahead buffer.
    const FileEntry* e = fileEntry(w.tableFile);
    int saved = e ? (e->flags & ~FM_CLEAN) : 0;
    if (e) fileSetMode(w.tableFile, saved | FM_READAHEAD);
    int result = 0;
    for (uint32_t n = 1; n <= w.recordCount && result == 0; ++n) {
      result = readRecordBytes(w, n);
      if (result == 0) result = addBuffer(index, sorter, n, entry);
      progress.tick();
    }
    // Reached after a read error too, because the loop ends instead of returning, so the table's
    // mode is put back either way.
    if (e) fileSetMode(w.tableFile, saved);
    return result;
  }
  PlainWalk plain(w);
  int r = firstInScope(w, *options.scope);
  while (r == 0) {
    if (int err = addBuffer(index, sorter, w.recordNumber, entry)) return err;
    progress.tick();
    r = nextInScope(w, *options.scope);
  }
  // End of file is how the walk reports that the scope is used up, so it counts as success.
  return r == kErrEndOfFile ? 0 : r;
}

// Writes one level of pages from `children` (leaf entries when `leaves`),
// numbering them from `page`; the level above is returned in `parents`.
int writeLevel(IndexFile& index, const std::vector<Child>& children, bool leaves, uint32_t& page,
               std::vector<Child>& parents) {
  const IndexHeader& h = index.header();
  // An upper page takes one child more than it has keys: with keysPerPage 10, a leaf holds 10
  // entries and an upper page 11 children.
  const size_t perPage = leaves ? h.keysPerPage : h.keysPerPage + 1u;
  parents.clear();
  size_t i = 0;
  while (i < children.size()) {
    size_t left = children.size() - i;
    size_t take = left;
    // With room for 11 children and 12 left, this takes 6 and then 6. Taking 11 would leave a last
    // page with a single child.
    if (!leaves && left > perPage && left < 2 * perPage)
      take = (left + 1) / 2;  // the last two parents share what is left
    else if (left > perPage)
      take = perPage;
    IndexNode node;
    node.internal = !leaves;
    for (size_t k = i; k < i + take; ++k)
      node.entries.push_back(IndexEntry{leaves ? 0 : children[k].page,
                                        leaves ? children[k].record : 0, children[k].key});
    if (int err = index.writeBuiltPage(page, node)) return err;
    // The entries are in order, so the last one's key is the largest in the page, and that is what
    // the level above searches by.
    parents.push_back(Child{page, children[i + take - 1].key, 0});
    ++page;
    i += take;
  }
  return 0;
}

}  // namespace

int buildIndex(IndexFile& index, const IndexBuildOptions& options) {
  const IndexHeader& h = index.header();
  const int type = h.keyType;
  const size_t keyLength = h.keyLength;
  RecordSorter sorter(
      4 + keyLength,
      [type, keyLength](const uint8_t* a, const uint8_t* b) {
        // The record number breaks ties, so equal keys come out in record order, which the unique
        // test further down depends on.
        int c = compareIndexKeyBytes(reinterpret_cast<const char*>(a + 4), keyLength,
                                     reinterpret_cast<const char*>(b + 4), keyLength, type);
        if (c != 0) return c < 0;
        uint32_t ra = a[0] | a[1] << 8 | a[2] << 16 | static_cast<uint32_t>(a[3]) << 24;
        uint32_t rb = b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
        return ra < rb;
      },
      options.sortMemory ? options.sortMemory : RecordSorter::kDefaultMemory,
      directoryOfPath(index.path()));
  if (int err = gather(index, sorter, options)) return err;
  if (int err = sorter.finish()) return err;
  std::vector<Child> level;
  const uint8_t* entry = nullptr;
  while (sorter.next(entry) == 0) {
    std::string key(reinterpret_cast<const char*>(entry + 4), keyLength);
    uint32_t record =
        entry[0] | entry[1] << 8 | entry[2] << 16 | static_cast<uint32_t>(entry[3]) << 24;
    // A unique index keeps the lowest record of each key.
    if (h.unique && !level.empty() && compareIndexKeys(level.back().key, key, type) == 0) continue;
    level.push_back(Child{0, std::move(key), record});
  }
  // With no entries at all the tree is one empty leaf: root 1, next free page 2.
  if (level.empty()) {
    if (int err = index.writeBuiltPage(1, IndexNode{})) return err;
    return index.finishBuild(1, 2);
  }
  uint32_t page = 1;
  std::vector<Child> parents;
  if (int err = writeLevel(index, level, true, page, parents)) return err;
  // With 11 children to a page, 100 leaves give 8 full pages and two of 6, and those 10 pages then
  // fit under one root.
  while (parents.size() > 1) {
    level = std::move(parents);
    if (int err = writeLevel(index, level, false, page, parents)) return err;
  }
  // page is now one past the last page written, so it becomes the next free page.
  return index.finishBuild(parents.front().page, page);
}

}  // namespace quorix
