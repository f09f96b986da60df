// GO, SKIP and the states without a record, with SET DELETED, filters and
// relations.
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/memo_text.h"
#include "db/os_error_map.h"
#include "db/table_io.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// Relations may form a loop through several areas; following stops there.
constexpr int kMaxRelationDepth = kWorkAreaSlots;

// The first index in the list sets the record order; with none, the moves below go by record
// number.
TableIndex* controllingIndex(WorkArea& w) {
  return w.indexes.empty() ? nullptr : w.indexes.front().get();
}

// A filter of kind 1 counts as keyed only while there is an index to seek in; without one it is
// tested like a plain condition.
bool keyedFilter(const WorkArea& w) {
  return w.filter && w.filter->kind == 1 && !w.indexes.empty();
}

bool deletedHidden(const WorkArea& w) {
  return w.database->settings.deleted && w.deletedMark == '*';
}

// On an error `holds` is still true, so the return value must be checked first.
int conditionHolds(WorkArea& w, bool& holds) {
  holds = true;
  if (!w.filter) return 0;
  BlockValue v;
  if (evaluateBlock(*w.database, w.filter->condition, w.areaNumber, v) != 0 ||
      v.type != kTypeLogical)
    return kErrNotEvaluatedOrNotLogical;
  holds = v.logical;
  return 0;
}

template <typename ChildState>
void forEachChild(WorkArea& w, ChildState state) {
  for (const Relation& r : w.relations)
    if (WorkArea* child = workArea(*w.database, r.child)) {
      // The child's unsaved changes go out while it is still on its record, before `state` moves
      // it.
      flushRecord(*child, false);
      state(*child);
    }
}

void clearRecordState(WorkArea& w) {
  w.appendPending = false;
  w.changeFlags = 0;
  for (auto& f : w.fields) f.flags &= static_cast<uint8_t>(~kFlagModified);
}

// Returns kErrEndOfFile on success too, so that callers can pass it straight on. Without a keyed
// filter the area moves to a blank record past the last one, number 6 in a table of 5; with one,
// the record number and buffer stay as they were. Children follow, and `depth` ends the recursion
// when relations form a loop.
int endOfFileState(WorkArea& w, int depth = 0) {
  // Must come first: blankRecord overwrites the buffer that unsaved changes are written from.
  if (int err = leaveRecord(w)) return err;
  if (!keyedFilter(w)) {
    w.recordNumber = w.recordCount + 1;
    blankRecord(w);
  }
  w.eof = true;
  clearRecordState(w);
  if (depth < kMaxRelationDepth)
    forEachChild(w, [depth](WorkArea& c) { endOfFileState(c, depth + 1); });
  return kErrEndOfFile;
}

// The counterpart at the other end: the blank record has number 0, and success returns
// kErrBeginningOfFile.
int beginningOfFileState(WorkArea& w, int depth = 0) {
  if (int err = leaveRecord(w)) return err;
  if (!keyedFilter(w)) {
    w.recordNumber = 0;
    blankRecord(w);
  }
  w.bof = true;
  clearRecordState(w);
  if (depth < kMaxRelationDepth)
    forEachChild(w, [depth](WorkArea& c) { beginningOfFileState(c, depth + 1); });
  return kErrBeginningOfFile;
}

// Sets both boundary flags and, unlike the two states above, returns 0. The record number is 0 for
// an empty table, but 6 when a table of 5 has no entry in its index.
int emptyState(WorkArea& w) {
  if (int err = leaveRecord(w)) return err;
  w.recordNumber = w.recordCount == 0 ? 0 : w.recordCount + 1;
  w.bof = w.eof = true;
  clearRecordState(w);
  blankRecord(w);
  forEachChild(w, [](WorkArea& c) { endOfFileState(c, 1); });
  return 0;
}

// Direction +1 or -1. `keyedAsPlain` makes a keyed filter pass records
// over instead of ending the walk (GO BOTTOM's backward search).
int skipLoop(WorkArea& w, int direction, bool keyedAsPlain = false) {
  if (w.recordCount == 0) return 0;
  if (int err = leaveRecord(w)) return err;
  TableIndex* index = controllingIndex(w);
  // Each round moves one record and then tests it, so the starting record is never accepted again
  // without a move.
  for (;;) {
    if (index) {
      uint32_t record = 0;
      int r = direction > 0 ? index->next(record) : index->previous(record);
      if (r == kErrEndOfFile) return endOfFileState(w);
      if (r == kErrBeginningOfFile || r == kErrKeyNotFoundOrEmpty) return beginningOfFileState(w);
      if (r != 0) return r;
      if (int err = readRecord(w, record)) return err;
    } else if (direction > 0) {
      // Without an index, record 5 of 5 has no successor; going back, records 0 and 1 have no
      // predecessor.
      if (w.recordNumber >= w.recordCount) return endOfFileState(w);
      if (int err = readCurrent(w, w.recordNumber + 1)) return err;
    } else {
      if (w.recordNumber < 2) return beginningOfFileState(w);
      if (int err = readCurrent(w, w.recordNumber - 1)) return err;
    }
    // Hidden deleted records are passed over before the filter expression is evaluated.
    if (deletedHidden(w)) continue;
    bool holds = true;
    if (conditionHolds(w, holds) != 0) return kErrNotEvaluatedOrNotLogical;
    if (!holds) {
      // The walk relies on the records of a keyed filter being adjacent in index order: the first
      // one that fails the condition ends it. A plain filter keeps looking.
      if (keyedFilter(w) && !keyedAsPlain)
        return direction > 0 ? endOfFileState(w) : beginningOfFileState(w);
      continue;
    }
    return 0;
  }
}

// A pending append is written before the record count decides anything,
// so that moving off a first appended record does not see an empty table.
int settlePending(WorkArea& w) { return w.appendPending ? leaveRecord(w) : 0; }

// Callers check keyedFilter first, since both the filter and the controlling index are used here
// without a test.
int seekKeyedFilter(WorkArea& w, uint32_t& record) {
  BlockValue key;
  if (evaluateBlock(*w.database, w.filter->key, w.areaNumber, key) != 0)
    return kErrInvalidKeyOrDamagedIndex;
  return controllingIndex(w)->seek(key, record);
}

}  // namespace

// False with `error` 0 means the record is filtered out; false with an error means the condition
// gave no usable answer.
bool recordAccepted(WorkArea& w, int& error) {
  error = 0;
  if (deletedHidden(w)) return false;
  bool holds = true;
  error = conditionHolds(w, holds);
  return error == 0 && holds;
}

int goTop(WorkArea& w) {
  if (int err = settlePending(w)) return err;
  if (w.recordCount == 0) return emptyState(w);
  if (int err = leaveRecord(w)) return err;
  if (TableIndex* index = controllingIndex(w)) {
    uint32_t record = 0;
    // A keyed filter starts at its own key rather than at the first entry of the index.
    int r = keyedFilter(w) ? seekKeyedFilter(w, record) : index->first(record);
    if (r == kErrKeyNotFoundOrEmpty && !keyedFilter(w)) return emptyState(w);
    if (r == kErrEndOfFile && keyedFilter(w)) {
      endOfFileState(w);
      return r;
    }
    if (r != 0) return r;
    if (int err = readRecord(w, record)) return err;
  } else if (int err = readRecord(w, 1)) {
    return err;
  }
  // The seek has already matched the key, so the condition is not evaluated again and only a
  // hidden deleted record makes the search go on.
  if (keyedFilter(w)) return deletedHidden(w) ? skipLoop(w, +1) : 0;
  int error = 0;
  if (recordAccepted(w, error)) return 0;
  if (error) return error;
  return skipLoop(w, +1);
}

int goBottom(WorkArea& w) {
  if (int err = settlePending(w)) return err;
  if (w.recordCount == 0) return emptyState(w);
  if (int err = leaveRecord(w)) return err;
  if (TableIndex* index = controllingIndex(w)) {
    uint32_t record = 0;
    int r = index->last(record);
    if (r == kErrKeyNotFoundOrEmpty) return emptyState(w);
    if (r != 0) return r;
    if (int err = readRecord(w, record)) return err;
  } else if (int err = readRecord(w, w.recordCount)) {
    return err;
  }
  int error = 0;
  if (recordAccepted(w, error)) return 0;
  if (error) return error;
  // Even with a keyed filter the search starts at the last index entry. With keys A, B, B, C and a
  // filter on B, it has to pass C before it stops at the second B, hence the last argument.
  return skipLoop(w, -1, true);
}

int skipForward(WorkArea& w) {
  if (int err = settlePending(w)) return err;
  if (w.recordCount == 0) return kErrEndOfFile;
  if (w.eof) {
    if (int err = leaveRecord(w)) return err;
    return kErrEndOfFile;
  }
  if (w.bof && !w.appendPending) {
    if (int err = leaveRecord(w)) return err;
    // From the beginning of the file one step forward lands on the first accepted record, not the
    // one after it.
    return goTop(w);
  }
  return skipLoop(w, +1);
}

int skipBackward(WorkArea& w) {
  if (int err = settlePending(w)) return err;
  if (w.recordCount == 0) return kErrBeginningOfFile;
  if (w.bof && !w.appendPending) {
    if (int err = leaveRecord(w)) return err;
    return kErrBeginningOfFile;
  }
  // From the blank record past the end one step back lands on the last accepted record. A keyed
  // filter left the record number alone at the end, so its index is stepped back instead.
  if (w.eof && !keyedFilter(w)) {
    if (int err = leaveRecord(w)) return err;
    return goBottom(w);
  }
  return skipLoop(w, -1);
}

// Stops at the first nonzero result. From record 4 of 5 in plain order, n = 10 reaches record 5,
// then returns kErrEndOfFile on the second step. With n = 0 nothing moves and nothing is written.
int skip(WorkArea& w, long n) {
  for (; n > 0; --n)
    if (int r = skipForward(w)) return r;
  for (; n < 0; ++n)
    if (int r = skipBackward(w)) return r;
  return 0;
}

// Neither the filter nor the deletion mark is tested, so a direct move can land on a hidden
// record. A number above the count gives the end-of-file state; 0 fails in readRecord with
// kErrBeginningOfFile.
int gotoRecord(WorkArea& w, uint32_t n) {
  if (int err = settlePending(w)) return err;
  if (w.recordCount == 0) return kErrEndOfFile;
  if (n > w.recordCount) return endOfFileState(w);
  if (int err = leaveRecord(w)) return err;
  if (int err = readRecord(w, n)) return err;
  // Brings the index to the same record, so that a later skip continues from here in key order.
  if (TableIndex* index = controllingIndex(w))
    if (index->reposition(n) != 0) return kErrInvalidKeyOrDamagedIndex;
  return 0;
}

int followRelations(WorkArea& w) {
  // The counter is kept in the database because reading a child record calls this function again
  // for that child.
  int& depth = w.database->relationDepth;
  if (w.relations.empty() || depth >= kMaxRelationDepth) return 0;
  // An evaluation error unwinds through here; the depth must still drop.
  struct DepthGuard {
    explicit DepthGuard(int& depth) : depth(depth) { ++depth; }
    ~DepthGuard() { --depth; }
    int& depth;
  } guard(depth);
  int result = 0;
  for (const Relation& r : w.relations) {
    WorkArea* child = workArea(*w.database, r.child);
    if (!child) continue;
    BlockValue v;
    if (evaluateBlock(*w.database, r.expression, w.areaNumber, v) != 0) {
      result = kErrNotEvaluatedOrNotLogical;
      break;
    }
    int err = 0;
    if (r.keyed) {
      TableIndex* index = controllingIndex(*child);
      if (!index) {
        err = kErrMalformedCodeOrMissing;
      } else {
        uint32_t record = 0;
        if (leaveRecord(*child) != 0) break;
        err = index->seek(v, record);
        if (err == 0)
          err = readRecord(*child, record);
        else if (err == kErrEndOfFile)
          endOfFileState(*child);
      }
    } else if (v.type == kTypeNumeric || v.type == kTypeInteger) {
      double n = v.number;
      // Tested before the fraction is cut off: with 10 records, 3.7 selects record 3, while 0.5
      // and 10.2 both put the child at end of file.
      if (n < 1 || n > child->recordCount)
        err = endOfFileState(*child);
      else
        err = gotoRecord(*child, static_cast<uint32_t>(n));
    } else {
      break;
    }
    if (err != 0 && err != kErrEndOfFile) {
      result = err;
      break;
    }
  }
  return result;
}

// Replaces and frees the old filter, and a null pointer removes it. The current record is not
// tested until the next move.
void setFilter(WorkArea& w, std::unique_ptr<TableFilter> filter) { w.filter = std::move(filter); }

int setRelation(WorkArea& w, int child, const CompiledBlock& expression, int valueType,
                bool keyed) {
  if (child < 0 || child > kTargetArea) return kErrAliasOrAreaNotFound;
  if (child == w.areaNumber) return kErrSameWorkAreaOrArray;
  if (!workArea(*w.database, child)) return kErrTableIndexOrMemoNotOpen;
  if (valueType != kTypeInteger && valueType != kTypeNumeric && valueType != kTypeCharacter)
    return kErrRelationExpressionType;
  // An area has at most one relation to a given child; setting it again replaces the expression in
  // place and keeps the order in which children are followed.
  for (Relation& r : w.relations)
    if (r.child == child) {
      r.expression = expression;
      r.valueType = valueType;
      r.keyed = keyed;
      return 0;
    }
  w.relations.push_back(Relation{child, expression, valueType, keyed});
  return 0;
}

void clearRelations(WorkArea& w) { w.relations.clear(); }

}  // namespace quorix
