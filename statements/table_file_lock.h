// The file lock that PACK, ZAP and INSERT hold while they rewrite a
// table: taken (as the lock settings allow) or the statement is refused
// with 29; on the way out the area's lock is as the program had it.
#pragma once

namespace quorix {

struct WorkArea;

class TableFileLock {
 public:
  explicit TableFileLock(WorkArea& w);
  ~TableFileLock();
  TableFileLock(const TableFileLock&) = delete;
  TableFileLock& operator=(const TableFileLock&) = delete;

 private:
  WorkArea& w_;
  bool heldBefore_;
};

}  // namespace quorix
