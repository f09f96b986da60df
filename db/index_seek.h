// SEEK and FIND on a work area's controlling index, and the index list of
// an area: which index controls, closing them, the order numbers.
#pragma once
#include <string>

#include "db/compiled_block.h"

namespace quorix {

struct WorkArea;
class IndexFile;

// The controlling index of the area, or null.
IndexFile* controllingIndexFile(const WorkArea& w);
// The area's index with order number `order`, or null.
IndexFile* areaIndex(const WorkArea& w, int order);
// Numbers the indexes 1, 2, ... in the order of the area's list.
void numberAreaIndexes(WorkArea& w);
// Seeks `value` in the controlling index. An exact hit (a Character value
// finds the first key it begins) sets the found flag. A miss ends at end
// of file (39), or with `softSeek` on the record of the next greater key,
// or at the top when no key is greater. With SET DELETED on a deleted
// record gives way to the next one, which must still carry the key.
// 82 without an index, or another error number.
int seekRecord(WorkArea& w, const BlockValue& value, bool softSeek);
// Closes every index of the area: 0, or the first close failure (101).
int closeAreaIndexes(WorkArea& w);
// Whether an index of the area has the file at `path` open.
bool areaHasIndexFile(const WorkArea& w, const std::string& path);
// Whether `index` has the file at `path` open, however the names spell it.
bool isIndexFile(const IndexFile& index, const std::string& path);

}  // namespace quorix
