// An open ".NDX" index: a B-tree of 512-byte pages (index_page.h) over
// the records of one work area, with its cursor. Updates hold a lock on
// the index file, so two programs sharing the table keep one tree, and
// write their pages in an order a crash cannot turn into a tree that
// points at garbage: new pages first, then the changed pages from the
// leaves up, then the header.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/compiled_block.h"
#include "db/index_page.h"
#include "db/table_index.h"

namespace quorix {

struct WorkArea;

struct IndexDefinition {
  std::string keyText;
  std::string forText;  // empty: none
  CompiledBlock keyCode;
  CompiledBlock forCode;
  bool unique = false;
};

class IndexFile : public TableIndex {
 public:
  // Opens and checks an existing file (80 when damaged or foreign); the
  // caller compiles the texts of header() and hands the code to setCode.
  static int open(WorkArea& w, const std::string& path, std::unique_ptr<IndexFile>& out);
  // Creates an empty index; the key on the current record fixes its type
  // and length (92 when no key can be made of it or it is too long).
  static int create(WorkArea& w, const std::string& path, const IndexDefinition& definition,
                    std::unique_ptr<IndexFile>& out);
  ~IndexFile() override;
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;
  // 0, or 101 when the file does not close.
  int close();

  void setCode(CompiledBlock key, CompiledBlock forCondition);
  // Replaces the key code alone (a key compiled with the program): the
  // file, its key text and its entries stay as they are.
  void setKeyCode(CompiledBlock key) { keyCode_ = std::move(key); }
  const IndexHeader& header() const { return header_; }
  const std::string& path() const { return path_; }
  WorkArea& area() const { return *area_; }
  // The index's place in the list it was opened with (SET ORDER TO n,
  // NDX(n)); the controlling index moves to the front of the area's list
  // but keeps its number.
  int orderNumber() const { return orderNumber_; }
  void setOrderNumber(int n) { orderNumber_ = n; }

  int first(uint32_t& record) override;
  int last(uint32_t& record) override;
  int next(uint32_t& record) override;
  int previous(uint32_t& record) override;
  int seek(const BlockValue& key, uint32_t& record) override;
  int reposition(uint32_t record) override;
  int recordWritten(uint32_t record, const uint8_t* oldImage) override;

  // 0 on an exact hit; 85 with the record of the next greater key, or 85
  // with record 0 past every key (or in an empty index); 57 for a value
  // of the other key type.
  int search(const BlockValue& value, uint32_t& record);
  int searchKey(const std::string& searchKey, uint32_t& record);
  // The key at the cursor (stored form).
  const std::string& currentKey() const { return currentKey_; }

  // The key of the record in the area's buffer and whether the FOR
  // condition takes it. 44 without key code, 92 when the key cannot be
  // made, 5 when the condition cannot be evaluated.
  int keyOfBuffer(std::string& key, bool& included);

  // Both leave the cursor where a SKIP goes on from: on the inserted key,
  // or on the entry before the deleted one.
  int insertKey(const std::string& key, uint32_t record);
  int deleteKey(const std::string& key, uint32_t record);

  // Told the number of every page written (0 the header), in order.
  void setPageWriteObserver(std::function<void(uint32_t page)> observer) {
    pageWritten_ = std::move(observer);
  }

  // The bulk build's page writer: pages go out in the order given, the
  // header last.
  int writeBuiltPage(uint32_t page, const IndexNode& node);
  int finishBuild(uint32_t root, uint32_t nextFree);

 private:
  IndexFile(WorkArea& w, std::string path, int file);

  struct Level {
    uint32_t page = 0;
    size_t position = 0;
  };
  enum class Cursor { kNone, kOnKey, kBeforeFirst, kAfterLast };
  struct InsertChange;
  struct DeleteChange;
  class ReadGuard;

  int readHeader();
  int load(uint32_t page, int depth, IndexNode*& node);
  IndexNode& changed(uint32_t page, int depth);
  uint32_t allocate(int depth);
  int readPageBytes(uint32_t page, uint8_t* bytes);
  int writePageBytes(uint32_t page, const uint8_t* bytes);
  int writeHeader();
  int beginUpdate();
  int endUpdate(int result);
  void dropCache();
  // Cached pages are checked against the file at their next use.
  void revalidate();
  void trimCache();
  void rememberOnDisk(uint32_t page, const uint8_t* bytes);
  int fullCompare(const std::string& stored, const std::string& key) const;

  int descendFirst(uint32_t page, int depth, uint32_t& record);
  int descendLast(uint32_t page, int depth, uint32_t& record);
  int step(int direction, uint32_t& record);
  void takeCursor(const IndexNode& leaf, size_t position, uint32_t& record);
  // The last (or first) leaf entry under `page`.
  int subtreeEnd(uint32_t page, int depth, bool last, std::string& key, uint32_t& record);
  int evaluateKey(std::string& key, bool& included);
  // On the entry (key, record) when `onIt` and it is there (or on the
  // key's first entry), else on the entry before its place.
  int placeCursor(const std::string& key, uint32_t record, bool onIt);

  int insertInto(uint32_t page, int depth, const std::string& key, uint32_t record,
                 InsertChange& out);
  int splitPage(uint32_t page, int depth, InsertChange& out);
  int deleteFrom(uint32_t page, int depth, const std::string& key, uint32_t record,
                 DeleteChange& out);

  WorkArea* area_;
  std::string path_;
  int file_;
  IndexHeader header_;
  uint32_t rootOnDisk_ = 1, nextFreeOnDisk_ = 2;
  CompiledBlock keyCode_, forCode_;
  // Decoded pages, and the bytes each was decoded from with the
  // generation they were last checked in (and the tree size checked
  // against).
  struct PageOnDisk {
    std::array<uint8_t, kIndexPageSize> bytes;
    uint64_t generation = 0;
    uint32_t nextFree = 0;
  };
  std::unordered_map<uint32_t, IndexNode> cache_;
  std::unordered_map<uint32_t, PageOnDisk> onDisk_;
  uint64_t generation_ = 1;
  std::map<uint32_t, int> dirty_;  // page -> depth at the change
  std::vector<Level> path_levels_;
  Cursor cursor_ = Cursor::kNone;
  std::string currentKey_;
  uint32_t currentRecord_ = 0;
  bool locked_ = false;
  int readDepth_ = 0;  // nested reads under one shared lock
  int orderNumber_ = 1;
  std::function<void(uint32_t)> pageWritten_;
};

}  // namespace quorix
