/*
 * Sorts records by turning each one into a fixed-length string of bytes, its key fields followed
 * by its record number, that a plain memcmp puts in order. sortRecords hands these entries to the
 * sorter during one walk of the scope, then takes them back in order, goes to each record by the
 * number in its entry and appends a copy to the target. The source's position therefore moves in
 * both passes. checkSortKeys runs before either, so a bad key list leaves both tables untouched.
 */
#include "db/table_sort.h"

#include <bit>
#include <cctype>
#include <cstring>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/progress.h"
#include "db/record_copy.h"
#include "db/record_sorter.h"
#include "db/temporary_file.h"

namespace quorix {

namespace {

constexpr size_t kNumberKey = 8;

size_t keyWidth(const VariableRecord& f) { return f.type == kTypeNumeric ? kNumberKey : f.width; }

// A double as eight bytes whose byte order is the numbers' order: the
// sign bit flipped for positives, every bit for negatives.
void putNumberKey(uint8_t* out, double value) {
  if (value == 0) value = 0;  // -0 sorts with 0
  uint64_t bits = std::bit_cast<uint64_t>(value);
  // Flipping all bits of a negative makes larger magnitudes sort lower. The leading bytes become
  // 3F FF for -2, 40 0F for -1 and BF F0 for 1, which is their numeric order.
  bits = (bits >> 63) ? ~bits : bits ^ (uint64_t{1} << 63);
  for (int i = 7; i >= 0; --i, bits >>= 8) out[i] = static_cast<uint8_t>(bits);
}

void putKey(uint8_t* out, const VariableRecord& f, const SortKey& key) {
  const size_t n = keyWidth(f);
  if (f.type == kTypeNumeric) {
    putNumberKey(out, fieldNumber(f));
  } else {
    std::memcpy(out, f.data, n);
    if (key.ignoreCase)
      for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(std::toupper(out[i]));
  }
  // Complementing a key of fixed width reverses its order, so ascending and descending keys can
  // share one comparison: 'A' (41 hex) becomes BE and 'B' (42) becomes BD, which puts B first.
  if (key.descending)
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(~out[i]);
}

void putRecordNumber(uint8_t* out, uint32_t n, bool reversed) {
  // Reversed, record 1 becomes FFFFFFFE and record 2 FFFFFFFD, so among equal keys the later
  // record comes first. recordNumberOf must get the same flag to undo this.
  if (reversed) n = ~n;
  for (int i = 3; i >= 0; --i, n >>= 8) out[i] = static_cast<uint8_t>(n);
}

uint32_t recordNumberOf(const uint8_t* at, bool reversed) {
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n = (n << 8) | at[i];
  return reversed ? ~n : n;
}

}  // namespace

int checkSortKeys(const WorkArea& source, const std::vector<SortKey>& keys) {
  if (keys.empty()) return kErrWrongTypeOrWidth;
  // Reads keys[0] only after the test for an empty list. Field numbers index the fields directly,
  // so the caller must pass ones the source has.
  const uint8_t type = source.fields[static_cast<size_t>(keys[0].field)].type;
  for (const SortKey& k : keys) {
    const VariableRecord& f = source.fields[static_cast<size_t>(k.field)];
    if (f.type != type || f.type == kTypeMemo || f.type == kTypePicture)
      return kErrWrongTypeOrWidth;
  }
  return 0;
}

int sortRecords(WorkArea& source, WorkArea& target, const std::vector<SortKey>& keys,
                ScopeWalk& walk, size_t runMemory) {
  if (int err = checkSortKeys(source, keys)) return err;
  size_t width = 0;
  bool allDescending = true;
  for (const SortKey& k : keys) {
    width += keyWidth(source.fields[static_cast<size_t>(k.field)]);
    allDescending = allDescending && k.descending;
  }
  // Four bytes hold the record number: Character keys of 10 and 5 bytes make entries of 19.
  const size_t entry = width + 4;
  // Every entry begins with its key and ends with its record number: one
  // byte comparison orders both.
  RecordSorter sorter(
      entry, [entry](const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, entry) < 0; },
      runMemory, directoryOfPath(target.fileName));
  std::vector<uint8_t> buffer(entry);
  ProgressTicker progress(source.recordCount, "Sorting File " + source.fileName);
  int r = firstInScope(source, walk);
  while (r == 0) {
    uint8_t* at = buffer.data();
    for (const SortKey& k : keys) {
      const VariableRecord& f = source.fields[static_cast<size_t>(k.field)];
      putKey(at, f, k);
      at += keyWidth(f);
    }
    putRecordNumber(at, source.recordNumber, allDescending);
    if (int err = sorter.add(buffer.data())) return err;
    progress.tick();
    r = nextInScope(source, walk);
  }
  // The end of the scope is the normal way out of the walk; any other code is an error and nothing
  // has been appended yet.
  if (r != kErrEndOfFile) return r;
  if (int err = sorter.finish()) return err;
  const bool whole = sameRecordLayout(source, target);
  const uint8_t* next = nullptr;
  while ((r = sorter.next(next)) == 0) {
    // The sorter holds keys and numbers only, so each record is read again here. Moving the source
    // is possible because the walk has ended.
    if (int err = gotoRecord(source, recordNumberOf(next + width, allDescending))) return err;
    if (int err = appendRecordCopy(source, target, whole)) return err;
  }
  if (r != kErrEndOfFile) return r;
  return flushRecord(target, true);
}

}  // namespace quorix
