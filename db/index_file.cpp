/*
 * Keeps an index file as a tree of fixed-size pages, with the header in page 0 and a cursor that
 * moves through the entries. first, last, next, previous and searchKey hold a shared lock through
 * ReadGuard, and load fetches pages through a cache that is checked against the bytes on disk. An
 * insert or delete runs between beginUpdate and endUpdate: pages change in memory, are marked in
 * dirty_ and are written together before the exclusive lock goes. path_levels_ holds the page and
 * position at each level from the root down to the cursor, and step works along it.
 */
#include "db/index_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/engine_notices.h"
#include "db/file_layer.h"
#include "db/index_key.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// The byte every update of the tree locks; it lies far past the pages of
// any index, so the lock never stands in the way of reading them.
constexpr long long kUpdateLockOffset = 0x7FFFFFF0LL;
// Decoded pages kept between operations; the cursor's path is a few.
constexpr size_t kCacheLimit = 256;
// Tells insertKey that the entry is already in the tree. It is not an error number, and insertKey
// turns it into a normal result.
constexpr int kDuplicate = -1;

// Takes, changes or releases the lock on the update byte, depending on `type`, and waits while
// another holder is in the way. The lock belongs to the open file description and not to the
// process, so two separate opens of one index within a process exclude each other too.
int lockUpdates(int file, short type) {
  const FileEntry* e = fileEntry(file);
  if (!e) return kErrTableIndexOrMemoNotOpen;
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = kUpdateLockOffset;
  fl.l_len = 1;
  // Locks of this kind require l_pid to be 0; fcntl refuses the call otherwise.
  fl.l_pid = 0;
  for (;;) {
    if (fcntl(e->handle, F_OFD_SETLKW, &fl) == 0) return 0;
    if (errno == EINTR) continue;
    // A file opened for reading only cannot take the write lock; its
    // update fails at the write anyway.
    if (errno == EBADF) return 0;
    return kErrFileNotCreatedOrOpened;
  }
}

// The record buffer holds another image while the key is evaluated on it.
class ImageSwap {
 public:
  // A null image leaves the buffer alone. Otherwise both the image and the record buffer must hold
  // at least recordLength() bytes.
  ImageSwap(WorkArea& w, const uint8_t* image) : w_(w) {
    if (!image) return;
    saved_.assign(w.recordBuffer.begin(), w.recordBuffer.begin() + w.recordLength());
    std::memcpy(w.recordBuffer.data(), image, w.recordLength());
    active_ = true;
  }
  // Runs on error returns as well, so a failed key evaluation never leaves the old image in the
  // record buffer.
  ~ImageSwap() {
    if (active_) std::memcpy(w_.recordBuffer.data(), saved_.data(), saved_.size());
  }
  ImageSwap(const ImageSwap&) = delete;
  ImageSwap& operator=(const ImageSwap&) = delete;

 private:
  WorkArea& w_;
  std::vector<uint8_t> saved_;
  bool active_ = false;
};

}  // namespace

// A walk of the tree holds the update byte shared, so that it never reads
// another program's update half written (a page checked against a header
// or a parent of the other state would look damaged, or a key could be
// missed). Nested walks share the outermost lock; an update holds the byte
// for writing already.
class IndexFile::ReadGuard {
 public:
  explicit ReadGuard(IndexFile& f) : f_(f) {
    // During an update the depth is not counted at all. Otherwise only the step from 0 to 1 goes
    // on to take the lock.
    if (f_.locked_ || f_.readDepth_++ > 0) return;
    error_ = lockUpdates(f_.file_, F_RDLCK);
    // The lock was not obtained, so the count goes back to 0, and error_ keeps the destructor from
    // counting down or unlocking.
    if (error_ != 0) f_.readDepth_ = 0;
  }
  ~ReadGuard() {
    if (f_.locked_ || error_ != 0) return;
    if (--f_.readDepth_ == 0) lockUpdates(f_.file_, F_UNLCK);
  }
  ReadGuard(const ReadGuard&) = delete;
  ReadGuard& operator=(const ReadGuard&) = delete;
  int error() const { return error_; }

 private:
  IndexFile& f_;
  int error_ = 0;
};

// What insertInto reports to the level above, so that the parent can correct its entry. After a
// split the last fields describe the left half and the right fields the new page.
struct IndexFile::InsertChange {
  bool lastChanged = false;  // the page's largest entry is new
  std::string lastKey;
  uint32_t lastRecord = 0;
  // 0 means no split; page 0 is the header, so it can never be a child.
  uint32_t newRight = 0;  // the page split; this is the new right page
  std::string rightKey;
  uint32_t rightRecord = 0;
};

// What deleteFrom reports to the level above: `emptied` makes the parent drop its entry,
// `replacement` makes it point past the page to the one child left, and `lastChanged` gives it the
// new largest key.
struct IndexFile::DeleteChange {
  bool found = false;
  bool emptied = false;
  bool lastChanged = false;
  std::string lastKey;
  uint32_t lastRecord = 0;
  uint32_t replacement = 0;  // an internal page left with this one child
};

// Takes over the file number. open and create build the object right after opening the file, so
// that a later error return closes it through the destructor.
IndexFile::IndexFile(WorkArea& w, std::string path, int file)
    : area_(&w), path_(std::move(path)), file_(file) {}

IndexFile::~IndexFile() { close(); }

int IndexFile::close() {
  if (file_ < 0) return 0;
  int r = fileClose(file_);
  // Marks the index closed whatever fileClose returned, so a second close, such as the
  // destructor's, does nothing.
  file_ = -1;
  dropCache();
  return r == 0 ? 0 : kErrNotCreatedOrIndexFailure;
}

// open reads only the header, so this has to be called before a key can be evaluated; until then
// evaluateKey fails. An empty forCondition means that every record belongs in the index.
void IndexFile::setCode(CompiledBlock key, CompiledBlock forCondition) {
  keyCode_ = std::move(key);
  forCode_ = std::move(forCondition);
}

int IndexFile::open(WorkArea& w, const std::string& path, std::unique_ptr<IndexFile>& out) {
  int file = fileOpen(path.c_str(), w.database->settings.openMode);
  // A file the program may not write still serves for reading.
  if (file < 0 && (w.readOnly || lastFileError() == kErrFileNotCreatedOrOpened))
    file = fileOpen(path.c_str(), w.database->settings.openMode & ~(FM_WRITE | FM_READWRITE));
  if (file < 0) return lastFileError() ? lastFileError() : kErrFileNotCreatedOrOpened;
  std::unique_ptr<IndexFile> index(new IndexFile(w, path, file));
  if (int err = index->readHeader()) return err;
  // The caller's pointer is set only once the header has been decoded; on failure it keeps its old
  // value.
  out = std::move(index);
  return 0;
}

int IndexFile::create(WorkArea& w, const std::string& path, const IndexDefinition& definition,
                      std::unique_ptr<IndexFile>& out) {
  if (definition.keyText.empty() || definition.keyText.size() > kIndexKeyTextMax ||
      definition.forText.size() >= kIndexPageSize - kIndexForTextOffset)
    return kErrInvalidKeyOrDamagedIndex;
  if (definition.keyCode.empty()) return kErrMalformedCodeOrMissing;
  // The key is evaluated once here, and the type and length of this value are fixed in the header
  // for all later keys. Because this comes before fileCreate, a key that cannot be used leaves no
  // file behind.
  BlockValue v;
  if (evaluateBlock(*w.database, definition.keyCode, w.areaNumber, v) != 0)
    return kErrInvalidKeyOrDamagedIndex;
  int type = indexKeyTypeOf(v);
  int length = indexKeyLengthOf(v);
  if (type < 0 || length < 1 || length > kIndexMaxKeyLength) return kErrInvalidKeyOrDamagedIndex;
  int file = fileCreate(path.c_str(), FM_READWRITE);
  if (file < 0) return lastFileError() ? lastFileError() : kErrFileNotCreatedOrOpened;
  std::unique_ptr<IndexFile> index(new IndexFile(w, path, file));
  IndexHeader& h = index->header_;
  h.keyType = static_cast<uint8_t>(type);
  setIndexKeyLength(h, length);
  h.unique = definition.unique;
  h.keyText = definition.keyText;
  h.forText = definition.forText;
  h.root = 1;
  h.nextFree = 2;
  index->setCode(definition.keyCode, definition.forCode);
  // Two pages are written at once: the header and the root, page 1, as zeros. The file then
  // already reaches the next free page 2 that the header names.
  uint8_t image[2 * kIndexPageSize] = {};
  encodeIndexHeader(h, image);
  if (fileSeek(file, 0, 0) < 0) return kErrIndexPageSeekError;
  if (fileWrite(file, image, sizeof image) != static_cast<long>(sizeof image))
    return lastFileError() ? lastFileError() : kErrFileWriteError;
  if (int err = fileFlush(file)) return err;
  index->rootOnDisk_ = 1;
  index->nextFreeOnDisk_ = 2;
  out = std::move(index);
  return 0;
}

// Page n starts at n * kIndexPageSize, so page 0 is the header. A read that ends short of a full
// page is reported as an invalid index.
int IndexFile::readPageBytes(uint32_t page, uint8_t* bytes) {
  if (fileSeek(file_, static_cast<long long>(page) * kIndexPageSize, 0) < 0)
    return kErrFileSeekError83;
  long n = fileRead(file_, bytes, kIndexPageSize);
  if (n == static_cast<long>(kIndexPageSize)) return 0;
  return n < 0 && lastFileError() ? lastFileError() : kErrInvalidIndexFile80;
}

int IndexFile::writePageBytes(uint32_t page, const uint8_t* bytes) {
  // The hook, when set, is told of a page before its bytes go out; the header counts as page 0.
  if (pageWritten_) pageWritten_(page);
  if (fileSeek(file_, static_cast<long long>(page) * kIndexPageSize, 0) < 0)
    return kErrIndexPageSeekError;
  if (fileWrite(file_, bytes, kIndexPageSize) != static_cast<long>(kIndexPageSize))
    return lastFileError() ? lastFileError() : kErrFileWriteError;
  return 0;
}

int IndexFile::readHeader() {
  uint8_t page[kIndexPageSize];
  // Without this the header, and the pages read after it, could come from a buffer filled before
  // another program's update.
  if (int err = fileDiscardBuffer(file_)) return err;
  if (int err = readPageBytes(0, page)) return err;
  long long size = fileSize(file_);
  // A partial page at the end is not counted, and a size that cannot be found counts as no pages.
  uint32_t pages =
      size < 0 ? 0 : static_cast<uint32_t>(std::min<long long>(size / kIndexPageSize, UINT32_MAX));
  // Decoded into a local first, so a header that fails to decode leaves header_ as it was.
  IndexHeader h;
  if (int err = decodeIndexHeader(page, pages, h)) return err;
  header_ = std::move(h);
  rootOnDisk_ = header_.root;
  nextFreeOnDisk_ = header_.nextFree;
  return 0;
}

int IndexFile::writeHeader() {
  uint8_t page[kIndexPageSize];
  encodeIndexHeader(header_, page);
  if (int err = writePageBytes(0, page)) return err;
  // These two follow only after a successful write, because endUpdate compares them with header_
  // to decide whether the header must be written.
  rootOnDisk_ = header_.root;
  nextFreeOnDisk_ = header_.nextFree;
  return 0;
}

// This also forgets changes not yet written, so it fits only where those are saved or given up.
void IndexFile::dropCache() {
  cache_.clear();
  onDisk_.clear();
  dirty_.clear();
}

// Keeps the decoded pages but makes each of them stale. load then compares a page with the file at
// its next use, and decodes it again only if the check there fails.
void IndexFile::revalidate() {
  ++generation_;
  dirty_.clear();
}

void IndexFile::trimCache() {
  // With changes pending nothing is dropped, since a changed page exists only in the cache. The
  // whole cache goes at once, and with it any node pointer from load, which is why step calls this
  // before it loads a page.
  if (cache_.size() <= kCacheLimit || !dirty_.empty()) return;
  cache_.clear();
  onDisk_.clear();
}

// Gives a pointer into cache_ to the decoded page. The depth limit ends a walk through child
// numbers that run in a circle, and a page number must lie from 1 to nextFree - 1.
int IndexFile::load(uint32_t page, int depth, IndexNode*& node) {
  if (depth >= kIndexMaxDepth || page < 1 || page >= header_.nextFree)
    return kErrInvalidIndexFile80;
  auto it = cache_.find(page);
  auto disk = onDisk_.find(page);
  // Pages this update changed or added are the newest there are.
  if (it != cache_.end() &&
      (dirty_.count(page) || (disk != onDisk_.end() && disk->second.generation == generation_))) {
    node = &it->second;
    return 0;
  }
  // A page decoded before is used again when the file still holds the same
  // bytes (another program may have changed them) and was checked against
  // no larger a tree.
  uint8_t bytes[kIndexPageSize];
  if (int err = readPageBytes(page, bytes)) return err;
  // A page decoded while nextFree was 50 is decoded again once it is 40, because a child number
  // such as 45 would no longer be in range.
  if (it != cache_.end() && disk != onDisk_.end() && disk->second.nextFree <= header_.nextFree &&
      std::memcmp(disk->second.bytes.data(), bytes, kIndexPageSize) == 0) {
    disk->second.generation = generation_;
    node = &it->second;
    return 0;
  }
  IndexNode decoded;
  if (int err = decodeIndexPage(bytes, header_, decoded)) return err;
  node = &(cache_[page] = std::move(decoded));
  rememberOnDisk(page, bytes);
  return 0;
}

// Called after a write as well as after a read, so pages this program has just written count as
// current and are not read back in the same generation.
void IndexFile::rememberOnDisk(uint32_t page, const uint8_t* bytes) {
  PageOnDisk& d = onDisk_[page];
  std::memcpy(d.bytes.data(), bytes, kIndexPageSize);
  d.generation = generation_;
  d.nextFree = header_.nextFree;
}

// Marks a page as changed and keeps the greatest depth it was reached at, which endUpdate sorts
// by. The page must already be loaded, or be filled by the caller, because indexing the cache
// creates an empty node for an unknown one.
IndexNode& IndexFile::changed(uint32_t page, int depth) {
  auto [it, inserted] = dirty_.emplace(page, depth);
  if (!inserted) it->second = std::max(it->second, depth);
  return cache_[page];
}

uint32_t IndexFile::allocate(int depth) {
  // New numbers come only from raising nextFree; a page that a delete has unlinked is not taken up
  // again here. The file itself grows when endUpdate writes the page.
  uint32_t page = header_.nextFree++;
  IndexNode& node = changed(page, depth);
  node = IndexNode{};
  return page;
}

int IndexFile::fullCompare(const std::string& stored, const std::string& key) const {
  return compareIndexKeys(stored, key, header_.keyType);
}

// ---- reading --------------------------------------------------------------

void IndexFile::takeCursor(const IndexNode& leaf, size_t position, uint32_t& record) {
  cursor_ = Cursor::kOnKey;
  // Key and record are copied, so later comparisons with currentKey_ do not need the leaf to stay
  // in the cache.
  currentKey_ = leaf.entries[position].key;
  currentRecord_ = leaf.entries[position].record;
  record = currentRecord_;
}

// Follows the first child down to a leaf and adds each page to the path. The caller must have cut
// path_levels_ to exactly `depth` levels, since step later uses a level's index as its depth.
int IndexFile::descendFirst(uint32_t page, int depth, uint32_t& record) {
  for (;; ++depth) {
    IndexNode* node = nullptr;
    if (int err = load(page, depth, node)) return err;
    path_levels_.push_back({page, 0});
    if (node->entries.empty()) {
      // Only the root may be empty, in an index without entries; an empty page further down means
      // damage.
      if (depth != 0) return kErrInvalidIndexFile80;
      cursor_ = Cursor::kBeforeFirst;
      return kErrKeyNotFoundOrEmpty;
    }
    if (!node->internal) {
      takeCursor(*node, 0, record);
      return 0;
    }
    page = node->entries[0].child;
  }
}

int IndexFile::descendLast(uint32_t page, int depth, uint32_t& record) {
  for (;; ++depth) {
    IndexNode* node = nullptr;
    if (int err = load(page, depth, node)) return err;
    if (node->entries.empty()) {
      path_levels_.push_back({page, 0});
      if (depth != 0) return kErrInvalidIndexFile80;
      // The state mirrors descendFirst: a later step backwards starts again from the root instead
      // of reporting the beginning at once.
      cursor_ = Cursor::kAfterLast;
      return kErrKeyNotFoundOrEmpty;
    }
    size_t last = node->entries.size() - 1;
    path_levels_.push_back({page, last});
    if (!node->internal) {
      takeCursor(*node, last, record);
      return 0;
    }
    page = node->entries[last].child;
  }
}

int IndexFile::first(uint32_t& record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  revalidate();
  // Root and nextFree must be those of the present tree before load checks page numbers against
  // them.
  if (int err = readHeader()) return err;
  path_levels_.clear();
  return descendFirst(header_.root, 0, record);
}

int IndexFile::last(uint32_t& record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  revalidate();
  if (int err = readHeader()) return err;
  path_levels_.clear();
  return descendLast(header_.root, 0, record);
}

// Moves the cursor by one entry. It climbs from the leaf to the first level with a neighbour in
// the direction, cuts the path there and goes down the near edge of that neighbour. With the
// cursor on the last entry of a leaf under root position 1, a step forward moves the root position
// to 2 and takes the first entry below it.
int IndexFile::step(int direction, uint32_t& record) {
  trimCache();
  const int atEnd = direction > 0 ? kErrEndOfFile : kErrBeginningOfFile;
  if (cursor_ == Cursor::kNone || path_levels_.empty())
    return direction > 0 ? first(record) : last(record);
  // The cursor stands outside the entries on the side the step comes from, so the walk enters
  // again at that end.
  if (cursor_ == (direction > 0 ? Cursor::kBeforeFirst : Cursor::kAfterLast)) {
    path_levels_.clear();
    return direction > 0 ? descendFirst(header_.root, 0, record)
                         : descendLast(header_.root, 0, record);
  }
  // Already past the end in this direction: the same result again, and the cursor stays.
  if (cursor_ != Cursor::kOnKey) return atEnd;
  for (int level = static_cast<int>(path_levels_.size()) - 1; level >= 0; --level) {
    IndexNode* node = nullptr;
    if (int err = load(path_levels_[level].page, level, node)) return err;
    Level& at = path_levels_[level];
    // Another program may have shortened the page since the cursor was set.
    at.position = std::min(at.position, node->entries.size());
    // If the cursor was at position 4 and the page now has 3 entries, the position has become 3: a
    // step back lands on entry 2, and a step forward leaves the page.
    bool inside = direction > 0 ? at.position + 1 < node->entries.size() : at.position > 0;
    if (!inside) continue;
    at.position = direction > 0 ? at.position + 1 : at.position - 1;
    path_levels_.resize(level + 1);
    if (!node->internal) {
      takeCursor(*node, at.position, record);
      return 0;
    }
    uint32_t child = node->entries[at.position].child;
    return direction > 0 ? descendFirst(child, level + 1, record)
                         : descendLast(child, level + 1, record);
  }
  // path_levels_ stays filled on purpose of the test at the top: with an empty path, the next step
  // would start over from the other end.
  cursor_ = direction > 0 ? Cursor::kAfterLast : Cursor::kBeforeFirst;
  return atEnd;
}

int IndexFile::next(uint32_t& record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  return step(+1, record);
}

int IndexFile::previous(uint32_t& record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  return step(-1, record);
}

// Puts the cursor on the first entry whose key is not less than `key` and returns 0 only if the
// two are equal. Otherwise the result is kErrKeyNotFoundOrEmpty, with the cursor and `record` on
// the next greater key, or past the last entry with record 0.
int IndexFile::searchKey(const std::string& key, uint32_t& record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  revalidate();
  if (int err = readHeader()) return err;
  path_levels_.clear();
  record = 0;
  uint32_t page = header_.root;
  for (int depth = 0;; ++depth) {
    IndexNode* node = nullptr;
    if (int err = load(page, depth, node)) return err;
    size_t keyed = node->keyCount();
    size_t position = 0;
    while (position < keyed && fullCompare(node->entries[position].key, key) < 0) ++position;
    if (node->internal) {
      // A child's key is the largest below it: with keys 10 and 20 before a last child, 15 goes to
      // the second child, and 25, greater than both, to the last.
      if (position == keyed) position = node->entries.size() - 1;
      path_levels_.push_back({page, position});
      page = node->entries[position].child;
      continue;
    }
    if (node->entries.empty()) {
      path_levels_.push_back({page, 0});
      cursor_ = Cursor::kAfterLast;
      return kErrKeyNotFoundOrEmpty;
    }
    if (position < keyed) {
      path_levels_.push_back({page, position});
      takeCursor(*node, position, record);
      return fullCompare(currentKey_, key) == 0 ? 0 : kErrKeyNotFoundOrEmpty;
    }
    // Past this leaf: the next greater key, if any, starts the next one.
    path_levels_.push_back({page, keyed - 1});
    // The cursor is set on the leaf's last entry, which is smaller than `key`, just so that step
    // can move on from there to the next leaf.
    cursor_ = Cursor::kOnKey;
    int r = step(+1, record);
    if (r == kErrEndOfFile) {
      record = 0;
      cursor_ = Cursor::kAfterLast;
      return kErrKeyNotFoundOrEmpty;
    }
    if (r != 0) return r;
    return fullCompare(currentKey_, key) == 0 ? 0 : kErrKeyNotFoundOrEmpty;
  }
}

int IndexFile::search(const BlockValue& value, uint32_t& record) {
  std::string key;
  // A value of another type is turned away before the cursor moves.
  if (indexKeyTypeOf(value) != header_.keyType) return kErrKeyTypeMismatch;
  if (int err = searchIndexKey(value, header_.keyType, header_.keyLength, key)) return err;
  return searchKey(key, record);
}

int IndexFile::seek(const BlockValue& key, uint32_t& record) {
  int r = search(key, record);
  // Only the result is changed: the cursor still stands where searchKey left it, on the next
  // greater key if there is one.
  if (r == kErrKeyNotFoundOrEmpty) return kErrEndOfFile;
  return r;
}

// Works on whatever the area's record buffer holds at the moment. The key is produced even when
// the FOR condition leaves the record out, because reposition needs it to find the place where the
// record would stand.
int IndexFile::evaluateKey(std::string& key, bool& included) {
  WorkArea& w = *area_;
  included = true;
  if (keyCode_.empty()) return kErrMalformedCodeOrMissing;
  BlockValue v;
  if (evaluateBlock(*w.database, keyCode_, w.areaNumber, v) != 0)
    return kErrInvalidKeyOrDamagedIndex;
  if (int err = storedIndexKey(v, header_.keyType, header_.keyLength, key)) return err;
  if (!forCode_.empty()) {
    BlockValue c;
    if (evaluateBlock(*w.database, forCode_, w.areaNumber, c) != 0 || c.type != kTypeLogical)
      return kErrNotEvaluatedOrNotLogical;
    included = c.logical;
  }
  return 0;
}

int IndexFile::keyOfBuffer(std::string& key, bool& included) { return evaluateKey(key, included); }

// Puts the cursor on the entry of `record`, whose contents must be in the record buffer. searchKey
// finds the first entry with the key, and the loop walks through the equal ones: for records 3, 7
// and 9 under one key, record 9 takes two steps. The guard spans it all, so the tree cannot change
// between the search and the steps.
int IndexFile::reposition(uint32_t record) {
  ReadGuard guard(*this);
  if (int err = guard.error()) return err;
  std::string key;
  bool included = true;
  if (int err = evaluateKey(key, included)) return err;
  uint32_t found = 0;
  int r = searchKey(key, found);
  if (r != 0 && r != kErrKeyNotFoundOrEmpty) return r;
  // A record a FOR condition or a unique index leaves out has no entry:
  // the cursor stands where its key would be.
  const bool mayBeMissing = !included || header_.unique;
  if (r != 0) return mayBeMissing ? 0 : kErrNoIndexEntryForRecord;
  while (found != record) {
    int s = step(+1, found);
    if (s != 0 && s != kErrEndOfFile) return s;
    if (s == kErrEndOfFile || fullCompare(currentKey_, key) != 0) {
      if (!mayBeMissing) return kErrNoIndexEntryForRecord;
      // Back on the key where the record would stand.
      searchKey(key, found);
      return 0;
    }
  }
  return 0;
}

// ---- changing -------------------------------------------------------------

int IndexFile::beginUpdate() {
  if (int err = lockUpdates(file_, F_WRLCK)) return err;
  // From here on ReadGuard takes no lock of its own. A shared lock on the same open file would
  // replace the exclusive one and let other programs in.
  locked_ = true;
  revalidate();
  // Another program may have changed the tree since it was last read.
  if (int err = readHeader()) return endUpdate(err);
  return 0;
}

// Finishes an update in either case: with 0 it writes the changed pages, with an error it drops
// them. The flush comes before the unlock, so that other programs do not read a tree of which part
// is still in this program's buffer.
int IndexFile::endUpdate(int result) {
  if (result == 0 && result != kDuplicate) {
    // New pages, then the changed ones from the deepest up, then the header.
    std::vector<std::pair<uint32_t, int>> order(dirty_.begin(), dirty_.end());
    // With nextFreeOnDisk_ 8 and changed pages 1 (depth 0), 5 (depth 1), 8 and 9, the order is 8,
    // 9, 5, 1. A parent is thus written after the pages it newly points to.
    std::stable_sort(order.begin(), order.end(), [this](const auto& a, const auto& b) {
      bool aNew = a.first >= nextFreeOnDisk_, bNew = b.first >= nextFreeOnDisk_;
      if (aNew != bNew) return aNew;
      if (aNew) return a.first < b.first;
      return a.second > b.second;
    });
    uint8_t bytes[kIndexPageSize];
    for (const auto& [page, depth] : order) {
      encodeIndexPage(cache_[page], header_, bytes);
      if ((result = writePageBytes(page, bytes)) != 0) break;
      rememberOnDisk(page, bytes);
    }
    // Most of the header is fixed when the index is created, so it is written only when the root
    // or the page count has moved.
    if (result == 0 && (header_.root != rootOnDisk_ || header_.nextFree != nextFreeOnDisk_))
      result = writeHeader();
    if (result == 0) result = fileFlush(file_);
  }
  dirty_.clear();
  // After a failure nothing cached can be trusted.
  if (result != 0) dropCache();
  if (locked_) lockUpdates(file_, F_UNLCK);
  locked_ = false;
  return result;
}

// Follows the first or last child down and copies the key and record from the leaf itself. The
// callers use it where an upper page does not hold the value they need.
int IndexFile::subtreeEnd(uint32_t page, int depth, bool last, std::string& key, uint32_t& record) {
  for (;; ++depth) {
    IndexNode* node = nullptr;
    if (int err = load(page, depth, node)) return err;
    if (node->entries.empty()) return kErrInvalidIndexFile80;
    const IndexEntry& end = last ? node->entries.back() : node->entries.front();
    if (!node->internal) {
      key = end.key;
      record = end.record;
      return 0;
    }
    page = end.child;
  }
}

int IndexFile::splitPage(uint32_t page, int depth, InsertChange& out) {
  // The new page is made before the references below are taken, so that no page is added to the
  // cache while they are in use.
  uint32_t right = allocate(depth);
  IndexNode& left = changed(page, depth);
  IndexNode& rightNode = cache_[right];
  // Of 11 entries the left page keeps 5 and the right one gets 6. The left half stays under the
  // old page number, so the parent's pointer to it remains right.
  size_t keep = left.entries.size() / 2;
  rightNode.internal = left.internal;
  rightNode.entries.assign(std::make_move_iterator(left.entries.begin() + keep),
                           std::make_move_iterator(left.entries.end()));
  left.entries.resize(keep);
  out.newRight = right;
  out.lastKey = left.entries.back().key;
  out.lastRecord = left.entries.back().record;
  // For an upper page the largest key may lie only in a leaf below, so insertInto supplies it.
  if (!rightNode.internal) {
    out.rightKey = rightNode.entries.back().key;
    out.rightRecord = rightNode.entries.back().record;
  }
  return 0;
}

// Inserts into the subtree at `page` and reports in `out` what the parent has to correct. Leaf
// entries are ordered by key and then by record number. kDuplicate comes back before any page has
// been changed.
int IndexFile::insertInto(uint32_t page, int depth, const std::string& key, uint32_t record,
                          InsertChange& out) {
  IndexNode* node = nullptr;
  if (int err = load(page, depth, node)) return err;
  if (!node->internal) {
    size_t position = 0;
    for (; position < node->entries.size(); ++position) {
      const IndexEntry& e = node->entries[position];
      int c = fullCompare(e.key, key);
      // In a unique index the key alone makes a duplicate; otherwise key and record must both
      // agree.
      if (c == 0 && (header_.unique || e.record == record)) return kDuplicate;
      // Between (A,3) and (A,9), the entry (A,7) stops the search at position 1 and goes in there.
      if (c > 0 || (c == 0 && e.record > record)) break;
    }
    IndexNode& leaf = changed(page, depth);
    leaf.entries.insert(leaf.entries.begin() + static_cast<long>(position),
                        IndexEntry{0, record, key});
    // The entry went in at the end, so the key the parent holds for this page is out of date.
    if (position + 1 == leaf.entries.size()) {
      out.lastChanged = true;
      out.lastKey = key;
      out.lastRecord = record;
    }
    // The page may be one entry too long in memory, but it is split before anything is written.
    if (leaf.entries.size() > header_.keysPerPage) return splitPage(page, depth, out);
    return 0;
  }
  size_t keyed = node->keyCount();
  size_t at = 0;
  while (at < keyed && fullCompare(node->entries[at].key, key) < 0) ++at;
  // Equal keys may run on into the next children: the entry goes after
  // those of lower record numbers (a unique index stops at the first).
  while (!header_.unique && at < keyed && fullCompare(node->entries[at].key, key) == 0) {
    std::string nextKey;
    uint32_t nextRecord = 0;
    if (int err = subtreeEnd(node->entries[at + 1].child, depth + 1, false, nextKey, nextRecord))
      return err;
    // If the next child starts with record 6 of the same key, record 8 moves on to it, while
    // record 4 stays in the present child.
    if (fullCompare(nextKey, key) != 0 || nextRecord > record) break;
    ++at;
    // Fetched again, because subtreeEnd has loaded other pages in the meantime.
    if (int err = load(page, depth, node)) return err;
  }
  if (at == keyed) at = node->entries.size() - 1;
  InsertChange below;
  int r = insertInto(node->entries[at].child, depth + 1, key, record, below);
  if (r != 0) return r;
  if (!below.lastChanged && !below.newRight) return 0;
  IndexNode& self = changed(page, depth);
  // Taken before the new entry goes in, since the insertion changes the size.
  bool isLast = at + 1 == self.entries.size();
  if (below.newRight) {
    // The old entry now stands for the left half, so it takes that half's largest key, and the new
    // page follows right after it.
    self.entries[at].key = below.lastKey;
    self.entries[at].record = below.lastRecord;
    self.entries.insert(self.entries.begin() + static_cast<long>(at) + 1,
                        IndexEntry{below.newRight, below.rightRecord, below.rightKey});
    if (isLast) {
      out.lastChanged = true;
      out.lastKey = below.rightKey;
      out.lastRecord = below.rightRecord;
    }
  } else if (!isLast) {
    self.entries[at].key = below.lastKey;
    self.entries[at].record = below.lastRecord;
  } else {
    self.entries[at].key = below.lastKey;
    self.entries[at].record = below.lastRecord;
    out.lastChanged = true;
    out.lastKey = below.lastKey;
    out.lastRecord = below.lastRecord;
  }
  if (self.entries.size() > header_.keysPerPage + 1u) {
    // The right half ends where this page ended: its largest key is the
    // one just passed up, or else found at the bottom of its last child.
    bool known = out.lastChanged;
    // splitPage overwrites the last fields with those of the left half, so the page's former end
    // is saved first.
    std::string lastKey = out.lastKey;
    uint32_t lastRecord = out.lastRecord;
    if (int err = splitPage(page, depth, out)) return err;
    if (known) {
      out.rightKey = lastKey;
      out.rightRecord = lastRecord;
      return 0;
    }
    return subtreeEnd(out.newRight, depth, true, out.rightKey, out.rightRecord);
  }
  return 0;
}

int IndexFile::insertKey(const std::string& key, uint32_t record) {
  // Record numbers start at 1.
  if (record < 1) return kErrNotLogicalOrInvalidArgument;
  if (int err = beginUpdate()) return err;
  InsertChange change;
  int r = insertInto(header_.root, 0, key, record, change);
  if (r == kDuplicate) {
    dirty_.clear();
    // Nothing was changed, so this only releases the lock; the cursor is still placed, as after a
    // real insert.
    int result = endUpdate(0);
    return result == 0 ? placeCursor(key, record, true) : result;
  }
  // The root was split, so a new root is put above the two halves and the tree gains a level.
  if (r == 0 && change.newRight) {
    uint32_t oldRoot = header_.root;
    uint32_t root = allocate(0);
    IndexNode& node = cache_[root];
    node.internal = true;
    node.entries.push_back(IndexEntry{oldRoot, change.lastRecord, change.lastKey});
    node.entries.push_back(IndexEntry{change.newRight, change.rightRecord, change.rightKey});
    header_.root = root;
  }
  // The old path may name pages and positions that no longer fit, so it is dropped before
  // placeCursor searches afresh.
  cursor_ = Cursor::kNone;
  path_levels_.clear();
  int result = endUpdate(r);
  if (result == 0) result = placeCursor(key, record, true);
  return result;
}

// With `onIt` the cursor goes to the entry just inserted. Without it, after a delete, it goes to
// the entry before the gap: with 20 removed from 10, 20, 30, the search finds 30, the step back
// gives 10, and the next step forward gives 30.
int IndexFile::placeCursor(const std::string& key, uint32_t record, bool onIt) {
  uint32_t found = 0;
  int r = searchKey(key, found);
  if (r != 0 && r != kErrKeyNotFoundOrEmpty) return r;
  // Past the entries of the key with lower record numbers.
  while (cursor_ == Cursor::kOnKey && fullCompare(currentKey_, key) == 0 && found < record) {
    r = step(+1, found);
    if (r != 0 && r != kErrEndOfFile) return r;
  }
  if (onIt && cursor_ == Cursor::kOnKey && found == record) return 0;
  // Another record holds the key, as when a unique index refused a duplicate; the cursor stays on
  // that entry.
  if (onIt && cursor_ == Cursor::kOnKey && fullCompare(currentKey_, key) == 0) return 0;
  // Where the entry was: the one before the place, so that the next
  // step gives the one after it.
  r = step(-1, found);
  // If the first entry was deleted or the index is now empty, there is nothing before the gap,
  // which is not an error here.
  return r == kErrBeginningOfFile || r == kErrKeyNotFoundOrEmpty ? 0 : r;
}

int IndexFile::deleteFrom(uint32_t page, int depth, const std::string& key, uint32_t record,
                          DeleteChange& out) {
  IndexNode* node = nullptr;
  if (int err = load(page, depth, node)) return err;
  if (!node->internal) {
    for (size_t i = 0; i < node->entries.size(); ++i) {
      // Both parts must match, since other records may have the same key.
      if (node->entries[i].record != record || fullCompare(node->entries[i].key, key) != 0)
        continue;
      IndexNode& leaf = changed(page, depth);
      leaf.entries.erase(leaf.entries.begin() + static_cast<long>(i));
      out.found = true;
      if (leaf.entries.empty()) {
        out.emptied = true;
      } else if (i == leaf.entries.size()) {
        out.lastChanged = true;
        out.lastKey = leaf.entries.back().key;
        out.lastRecord = leaf.entries.back().record;
      }
      return 0;
    }
    return 0;
  }
  size_t keyed = node->keyCount();
  size_t at = 0;
  while (at < keyed && fullCompare(node->entries[at].key, key) < 0) ++at;
  if (at == keyed) at = node->entries.size() - 1;
  DeleteChange below;
  // Equal keys may run on over several children.
  for (;;) {
    if (int err = deleteFrom(node->entries[at].child, depth + 1, key, record, below)) return err;
    if (below.found) break;
    // A later child can hold the key only while this child's largest key equals it; otherwise the
    // entry is not in this subtree.
    if (at + 1 >= node->entries.size() || fullCompare(node->entries[at].key, key) != 0) return 0;
    ++at;
  }
  out.found = true;
  IndexNode& self = changed(page, depth);
  bool isLast = at + 1 == self.entries.size();
  // The empty page loses its entry here. If it was the last child, the one before it now sets the
  // largest key of this page.
  if (below.emptied) {
    self.entries.erase(self.entries.begin() + static_cast<long>(at));
    if (isLast) {
      out.lastChanged = true;
      out.lastKey = self.entries.back().key;
      out.lastRecord = self.entries.back().record;
    }
  } else {
    // The child had only one child left, so it is bypassed and this entry points straight to the
    // page below it.
    if (below.replacement) self.entries[at].child = below.replacement;
    if (below.lastChanged) {
      self.entries[at].key = below.lastKey;
      self.entries[at].record = below.lastRecord;
      if (isLast) {
        out.lastChanged = true;
        out.lastKey = below.lastKey;
        out.lastRecord = below.lastRecord;
      }
    }
  }
  // A page with a single child is reported upwards to be bypassed; at the top, deleteKey makes
  // that child the new root.
  if (self.entries.size() == 1) out.replacement = self.entries[0].child;
  return 0;
}

int IndexFile::deleteKey(const std::string& key, uint32_t record) {
  if (int err = beginUpdate()) return err;
  DeleteChange change;
  int r = deleteFrom(header_.root, 0, key, record, change);
  if (r == 0 && !change.found) r = kErrNotCreatedOrIndexFailure;
  // Only a leaf sets `emptied`, so at this point the root was a leaf and the index has no entries
  // left. It starts over as when created: if the root was page 7, page 1 becomes the empty root
  // and page 7 is forgotten.
  if (r == 0 && change.emptied) {
    header_.root = 1;
    header_.nextFree = 2;
    IndexNode& page = changed(1, 0);
    page = IndexNode{};
    // Pages past the new end are no longer written, nor kept as changed.
    for (const auto& [changedPage, depth] : dirty_)
      if (changedPage != 1) {
        cache_.erase(changedPage);
        onDisk_.erase(changedPage);
      }
    std::erase_if(dirty_, [](const auto& d) { return d.first != 1; });
  } else if (r == 0 && change.replacement) {
    header_.root = change.replacement;
  }
  cursor_ = Cursor::kNone;
  path_levels_.clear();
  int result = endUpdate(r);
  if (result == 0) result = placeCursor(key, record, false);
  return result;
}

// Brings the index in line with a written record: the record buffer holds the new contents, and
// oldImage the former ones or null for a new record. Both keys are evaluated before the tree is
// touched, so a failed evaluation changes nothing. A changed key is a delete followed by an
// insert, each an update with its own lock.
int IndexFile::recordWritten(uint32_t record, const uint8_t* oldImage) {
  std::string newKey, oldKey;
  bool newIn = true, oldIn = false;
  if (int err = evaluateKey(newKey, newIn)) return err;
  if (oldImage) {
    // The swap ends with this block, so the buffer holds the new contents again before the tree is
    // changed.
    ImageSwap swap(*area_, oldImage);
    if (int err = evaluateKey(oldKey, oldIn)) return err;
  }
  bool same = oldIn && newIn && oldKey == newKey;
  if (same) return 0;
  if (oldIn) {
    if (int err = deleteKey(oldKey, record)) return err;
  }
  if (newIn) return insertKey(newKey, record);
  return 0;
}

// ---- bulk build -----------------------------------------------------------

int IndexFile::writeBuiltPage(uint32_t page, const IndexNode& node) {
  // The page goes straight to the file, without entering cache_ or dirty_; finishBuild drops
  // whatever the cache still holds.
  uint8_t bytes[kIndexPageSize];
  encodeIndexPage(node, header_, bytes);
  return writePageBytes(page, bytes);
}

int IndexFile::finishBuild(uint32_t root, uint32_t nextFree) {
  header_.root = root;
  header_.nextFree = nextFree;
  dropCache();
  cursor_ = Cursor::kNone;
  path_levels_.clear();
  // The header goes out after all the pages, so the new root is named only once the pages under it
  // have been handed to the file layer.
  if (int err = writeHeader()) return err;
  return fileFlush(file_);
}

}  // namespace quorix
