/*
 * Moves a work area to the record a key value leads to, and looks after the area's list of
 * indexes. The list order matters: the first entry controls seeking, and order numbers follow it.
 * A seek leaves the current record, searches the controlling index, reads the record found and,
 * when deleted records are hidden, skips forward from a deleted one.
 */
#include "db/index_seek.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/error_numbers.h"
#include "db/database.h"
#include "db/index_file.h"
#include "db/index_key.h"
#include "db/path_case.h"
#include "db/work_area.h"

namespace quorix {

IndexFile* controllingIndexFile(const WorkArea& w) {
  return w.indexes.empty() ? nullptr : dynamic_cast<IndexFile*>(w.indexes.front().get());
}

IndexFile* areaIndex(const WorkArea& w, int order) {
  for (const auto& index : w.indexes)
    if (auto* file = dynamic_cast<IndexFile*>(index.get()); file && file->orderNumber() == order)
      return file;
  return nullptr;
}

// Entries that are not an IndexFile take no number, so the numbers stay consecutive.
void numberAreaIndexes(WorkArea& w) {
  int n = 0;
  for (const auto& index : w.indexes)
    if (auto* file = dynamic_cast<IndexFile*>(index.get())) file->setOrderNumber(++n);
}

int seekRecord(WorkArea& w, const BlockValue& value, bool softSeek) {
  IndexFile* index = controllingIndexFile(w);
  if (!index) return kErrNoIndexOpen;
  if (int err = leaveRecord(w)) return err;
  w.found = 0;
  if (w.recordCount == 0) return 0;
  uint32_t record = 0;
  int r = index->search(value, record);
  bool found = r == 0;
  if (r == kErrKeyNotFoundOrEmpty && !softSeek) {
    gotoRecord(w, w.recordCount + 1);
    return kErrEndOfFile;
  }
  if (r == kErrKeyNotFoundOrEmpty && record == 0) return goTop(w);
  if (r != 0 && r != kErrKeyNotFoundOrEmpty) return r;
  if (int err = readRecord(w, record)) return err;
  if (w.database->settings.deleted && w.deletedMark == '*') {
    std::string searched;
    const IndexHeader& h = index->header();
    if (int err = searchIndexKey(value, h.keyType, h.keyLength, searched)) return err;
    int s = skipForward(w);
    if (s == kErrEndOfFile) {
      if (!softSeek) return kErrEndOfFile;
      return 0;
    }
    if (s != 0) return s;
    // Only an exact hit is compared again. Character keys compare over the search key's length, so
    // after a search for "AB" a following "ABC" still counts as found, while "AC" does not.
    if (found) {
      std::string key;
      bool included = true;
      if (int err = index->keyOfBuffer(key, included)) return err;
      found = compareIndexKeys(key, searched, h.keyType) == 0;
      if (!found && !softSeek) {
        gotoRecord(w, w.recordCount + 1);
        return kErrEndOfFile;
      }
    }
  }
  w.found = found ? 1 : 0;
  return 0;
}

int closeAreaIndexes(WorkArea& w) {
  int result = 0;
  for (auto& index : w.indexes)
    if (auto* file = dynamic_cast<IndexFile*>(index.get())) {
      // A failed close does not stop the loop; the first error is kept and the list is emptied
      // regardless.
      int err = file->close();
      if (result == 0) result = err;
    }
  w.indexes.clear();
  return result;
}

bool isIndexFile(const IndexFile& index, const std::string& path) {
  // Equal spellings need no file system access; otherwise both paths must resolve, so a missing
  // file gives false.
  if (index.path() == path) return true;
  char want[PATH_MAX], have[PATH_MAX];
  return realpath(resolvePathCase(path).c_str(), want) &&
         realpath(resolvePathCase(index.path()).c_str(), have) && std::strcmp(want, have) == 0;
}

bool areaHasIndexFile(const WorkArea& w, const std::string& path) {
  for (const auto& index : w.indexes)
    if (auto* file = dynamic_cast<IndexFile*>(index.get()); file && isIndexFile(*file, path))
      return true;
  return false;
}

}  // namespace quorix
