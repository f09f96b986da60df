#include "db/memo_text.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/value_type.h"
#include "db/field_text.h"
#include "db/memo_file.h"
#include "db/os_error_map.h"
#include "db/work_area.h"

namespace quorix {

namespace {

size_t fieldIndex(const WorkArea& w, const VariableRecord& f) {
  return static_cast<size_t>(&f - w.fields.data());
}

HeldMemo& holdFor(WorkArea& w, VariableRecord& f) {
  size_t i = fieldIndex(w, f);
  if (w.heldMemos.size() < w.fields.size()) w.heldMemos.resize(w.fields.size());
  if (!w.heldMemos[i]) w.heldMemos[i] = std::make_unique<HeldMemo>();
  w.changeFlags |= kMemoHeld;
  return *w.heldMemos[i];
}

// The field entry shows the held bytes; they move when they grow.
void showHeld(VariableRecord& f, HeldMemo& held) { f.picture = held.bytes.data(); }

void markChanged(WorkArea& w, VariableRecord& f) {
  w.changeFlags |= kMemoChanged | kMemoHeld | kRecordChanged;
  f.flags |= kFlagModified;
}

int loadHeld(WorkArea& w, VariableRecord& f, bool picture) {
  if (heldMemo(w, f)) return 0;
  if (!w.memoFile) return kErrMalformedCodeOrMissing;
  long block = fieldBlockNumber(f);
  if (block < 0) return kErrMemoFieldOrBlockError;
  if (block == 0) return 0;
  std::string bytes;
  int err = 0;
  if (picture) {
    err = readMemoBytes(*w.memoFile, static_cast<uint32_t>(block), 2, bytes);
    if (err == 0) {
      size_t total = static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8;
      if (total < 2) return kErrMemoFieldOrBlockError;
      err = readMemoBytes(*w.memoFile, static_cast<uint32_t>(block), total, bytes);
    }
  } else {
    err = readMemoData(*w.memoFile, static_cast<uint32_t>(block), kMemoTextMax, bytes);
  }
  if (bytes.empty() && err == 0) return 0;
  HeldMemo& held = holdFor(w, f);
  held.bytes = std::move(bytes);
  held.diskLength = static_cast<uint32_t>(held.bytes.size());
  held.loaded = true;
  f.value.pictureSize = held.diskLength;
  showHeld(f, held);
  return err;
}

// Whether the field's digits can hold the block number: a damaged header
// may give a memo field fewer than ten, and a number cut to '*' would lose
// the data. A text refused so has taken blocks at the end of the file that
// stay unused, like the blocks of a text that moved.
bool blockFits(const VariableRecord& f, uint32_t block) {
  char digits[16];
  return std::snprintf(digits, sizeof digits, "%u", block) <= f.width;
}

}  // namespace

HeldMemo* heldMemo(WorkArea& w, const VariableRecord& f) {
  size_t i = fieldIndex(w, f);
  return i < w.heldMemos.size() ? w.heldMemos[i].get() : nullptr;
}

int memoValue(WorkArea& w, VariableRecord& f, std::string& text) {
  int err = loadHeld(w, f, false);
  const HeldMemo* held = heldMemo(w, f);
  text = held ? held->bytes : std::string();
  return err;
}

int storeMemoText(WorkArea& w, VariableRecord& f, const char* text, size_t length) {
  if (length > kMemoTextMax) return kErrTooLongForMemo;
  if (w.readOnly) return kErrFileWriteError;
  if (!w.memoFile) return kErrMalformedCodeOrMissing;
  HeldMemo* held = heldMemo(w, f);
  if (held) {
    if (held->bytes.size() == length && std::memcmp(held->bytes.data(), text, length) == 0)
      return 0;
  } else if (length == 0 && fieldBlockNumber(f) == 0) {
    return 0;  // empty stays empty
  }
  // A text not read yet counts as different even when the new one is
  // empty: otherwise REPLACE with "" would leave the old text in place.
  HeldMemo& h = holdFor(w, f);
  h.bytes.assign(text, length);
  showHeld(f, h);
  markChanged(w, f);
  return 0;
}

int pictureValue(WorkArea& w, VariableRecord& f, std::string& picture) {
  int err = loadHeld(w, f, true);
  const HeldMemo* held = heldMemo(w, f);
  picture = held ? held->bytes : std::string();
  return err;
}

int storePicture(WorkArea& w, VariableRecord& f, const uint8_t* picture, size_t length) {
  if (f.type != kTypePicture) return kErrStoreMismatchOrNoReference;
  if (w.readOnly) return kErrFileWriteError;
  if (!w.memoFile) return kErrMalformedCodeOrMissing;
  if (length < 2 || length > 0xFFFF) return kErrMemoFieldOrBlockError;
  HeldMemo& h = holdFor(w, f);
  h.bytes.assign(reinterpret_cast<const char*>(picture), length);
  // Bytes 12..15 are handles that mean nothing once stored.
  for (size_t i = 12; i < 16 && i < length; ++i) h.bytes[i] = 0;
  showHeld(f, h);
  long block = fieldBlockNumber(f);
  if (block < 0) return kErrMemoFieldOrBlockError;
  auto b = static_cast<uint32_t>(block);
  if (int err = writeMemoData(*w.memoFile, reinterpret_cast<const uint8_t*>(h.bytes.data()), length,
                              h.loaded ? h.diskLength : 0, b))
    return err;
  if (!blockFits(f, b)) return kErrMemoFieldOrBlockError;
  putBlockNumber(f, b);
  h.diskLength = static_cast<uint32_t>(length);
  h.loaded = true;
  f.value.pictureSize = h.diskLength;
  w.changeFlags |= kRecordChanged | kMemoHeld;
  f.flags |= kFlagModified;
  return 0;
}

int writeRecordMemos(WorkArea& w) {
  for (auto& f : w.fields) {
    HeldMemo* held = heldMemo(w, f);
    if (!held || !(f.flags & kFlagModified)) continue;
    if (f.type != kTypeMemo) continue;  // pictures went out when stored
    if (held->bytes.empty()) {
      putBlockNumber(f, 0);
    } else {
      long block = fieldBlockNumber(f);
      if (block < 0) return kErrMemoFieldOrBlockError;
      auto b = static_cast<uint32_t>(block);
      if (int err = writeMemoData(*w.memoFile, reinterpret_cast<const uint8_t*>(held->bytes.data()),
                                  held->bytes.size(), held->loaded ? held->diskLength : 0, b))
        return err;
      if (!blockFits(f, b)) return kErrMemoFieldOrBlockError;
      putBlockNumber(f, b);
    }
    held->diskLength = static_cast<uint32_t>(held->bytes.size());
    held->loaded = true;
  }
  releaseRecordMemos(w);
  return 0;
}

void releaseRecordMemos(WorkArea& w) {
  w.heldMemos.clear();
  for (auto& f : w.fields) {
    f.picture = nullptr;
    if (f.type == kTypeMemo || f.type == kTypePicture) f.value.pictureSize = 0;
  }
  w.changeFlags &= static_cast<uint8_t>(~(kMemoHeld | kMemoChanged));
}

}  // namespace quorix
