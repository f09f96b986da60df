/*
 * Copies records between open areas, either as raw bytes or by reading a field into a typed value
 * and storing it in its namesake. Both forms leave the new record pending in the target's buffer,
 * to be written when that area next leaves it. The bulk output pair brackets a run of such
 * appends, taking the file lock before the first and letting it go after the last.
 */
#include "db/record_copy.h"

#include <sys/stat.h>

#include <cstring>

#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_text.h"
#include "db/record_locks.h"
#include "db/table_structure.h"

namespace quorix {

std::vector<FieldSpec> fieldSpecsOf(const WorkArea& w, const std::vector<int>& fields) {
  if (fields.empty()) return fieldSpecsOf(w);
  std::vector<FieldSpec> specs;
  for (int n : fields) {
    // The entries are zero-based positions in w.fields and must be in range.
    const VariableRecord& f = w.fields[static_cast<size_t>(n)];
    specs.push_back({f.name, fieldTypeLetter(f.type), f.width, f.decimals});
  }
  return specs;
}

bool sameRecordLayout(const WorkArea& a, const WorkArea& b) {
  if (a.fields.size() != b.fields.size() || a.recordWidth != b.recordWidth) return false;
  for (size_t i = 0; i < a.fields.size(); ++i) {
    const VariableRecord& x = a.fields[i];
    const VariableRecord& y = b.fields[i];
    // Such a field holds a block number that has meaning only in its own table's memo file, so
    // copied bytes would point at the wrong data.
    if (x.type == kTypeMemo || x.type == kTypePicture) return false;
    if (x.type != y.type || x.width != y.width || x.decimals != y.decimals) return false;
    if (std::strcmp(x.name, y.name) != 0) return false;
  }
  return true;
}

int readFieldValue(WorkArea& w, VariableRecord& f, BlockValue& out) {
  // Starts from an empty value, so nothing of an earlier field remains in a reused `out`.
  out = BlockValue{};
  out.type = f.type;
  switch (f.type) {
    case kTypeNumeric: out.number = fieldNumber(f); return 0;
    case kTypeLogical: out.logical = fieldLogical(f); return 0;
    case kTypeDate: out.date = fieldDate(f); return 0;
    case kTypeMemo: return memoValue(w, f, out.text);
    case kTypePicture: return pictureValue(w, f, out.text);
    default: out.text = fieldText(f); return 0;
  }
}

namespace {

VariableRecord* fieldNamed(WorkArea& w, const char* name) {
  for (VariableRecord& f : w.fields)
    if (std::strcmp(f.name, name) == 0) return &f;
  return nullptr;
}

// One field into its namesake. A memo without a block is left out: the
// target's field stays blank rather than taking an empty block.
int copyField(WorkArea& source, VariableRecord& from, WorkArea& target, VariableRecord& to) {
  const bool memoLike = from.type == kTypeMemo || from.type == kTypePicture;
  if (memoLike && fieldBlockNumber(from) == 0) return 0;
  BlockValue v;
  if (int err = readFieldValue(source, from, v)) return err;
  if (from.type == kTypePicture) {
    // Picture data goes only into a Picture field, and a Picture field takes nothing else; a
    // mismatch leaves the target field as it is and is not an error.
    if (to.type != kTypePicture) return 0;
    return storePicture(target, to, reinterpret_cast<const uint8_t*>(v.text.data()), v.text.size());
  }
  if (to.type == kTypePicture) return 0;
  return storeFieldValue(target, to, v);
}

}  // namespace

int copyFieldsByName(WorkArea& source, WorkArea& target, const std::vector<int>& only) {
  const size_t count = only.empty() ? target.fields.size() : only.size();
  for (size_t i = 0; i < count; ++i) {
    VariableRecord& to = target.fields[only.empty() ? i : static_cast<size_t>(only[i])];
    VariableRecord* from = fieldNamed(source, to.name);
    if (!from) continue;
    if (int err = copyField(source, *from, target, to)) return err;
  }
  // Set even when no name matched, so the record still counts as changed.
  target.changeFlags |= kRecordChanged;
  return 0;
}

int appendRecordCopy(WorkArea& source, WorkArea& target, bool whole, const std::vector<int>& only) {
  if (whole) {
    // The buffer is not blanked because the copy overwrites it whole; the layouts must already
    // agree. The append has to come before the copy, since it first writes out the target's
    // previous pending record from this same buffer.
    if (int err = appendBlank(target, false)) return err;
    std::memcpy(target.recordBuffer.data(), source.recordBuffer.data(), source.recordLength());
    target.deletedMark = static_cast<char>(target.recordBuffer[0]);
    return 0;
  }
  if (int err = appendBlank(target)) return err;
  // The mark goes with the record in this form too: a copy that has a
  // memo field must not revive deleted records that a plain one keeps.
  target.recordBuffer[0] = source.recordBuffer[0];
  target.deletedMark = static_cast<char>(source.recordBuffer[0]);
  return copyFieldsByName(source, target, only);
}

int beginBulkOutput(WorkArea& w) {
  // The file lock comes first: the record count is held back only while an append needs no header
  // lock of its own.
  if (int err = lockFile(w)) return err;
  return fileSetMode(w.tableFile, FM_READWRITE | FM_WRITEBEHIND);
}

int endBulkOutput(WorkArea& w) {
  int result = releaseLocks(w);
  // Write-behind is switched off even when releasing the locks failed, and the first error is the
  // one returned.
  int mode = fileSetMode(w.tableFile, FM_READWRITE);
  return result ? result : mode;
}

int areaHoldingFile(const Database& db, const std::string& path) {
  struct stat wanted {};
  if (::stat(path.c_str(), &wanted) != 0) return -1;
  // Slots are tried in ascending order, so the lowest one wins when several areas have the file
  // open.
  for (int slot = 0; slot <= kTargetArea; ++slot) {
    const WorkArea* w = workArea(db, slot);
    struct stat open {};
    if (!w || ::stat(w->fileName.c_str(), &open) != 0) continue;
    if (open.st_dev == wanted.st_dev && open.st_ino == wanted.st_ino) return slot;
  }
  return -1;
}

}  // namespace quorix
