// What the positioning code needs from an open index. The index files
// themselves implement it; a work area without indexes moves in record
// number order.
#pragma once
#include <cstdint>

#include "db/compiled_block.h"

namespace quorix {

class TableIndex {
 public:
  virtual ~TableIndex() = default;
  // Each gives 0 and a record number, 39 past the last key, 40 before the
  // first, 85 for an empty index, or another error number.
  virtual int first(uint32_t& record) = 0;
  virtual int last(uint32_t& record) = 0;
  virtual int next(uint32_t& record) = 0;
  virtual int previous(uint32_t& record) = 0;
  // 0 when the key was found, 39 when not.
  virtual int seek(const BlockValue& key, uint32_t& record) = 0;
  // Puts the index's cursor on the key of `record`, just read by GO.
  virtual int reposition(uint32_t record) = 0;
  // The record in the area's buffer was written back or appended.
  // `oldImage` is the record as it was read (null for an append): its key
  // is the entry the index holds for it.
  virtual int recordWritten(uint32_t record, const uint8_t* oldImage) = 0;
};

}  // namespace quorix
