// Opens arbitrary bytes as a table and its memo file, runs a short script
// of writes on it (field and memo stores, pictures, appends, deletion
// marks, flushes and moves), then closes, reopens and reads everything.
// Input: 16-bit little-endian lengths of the table and of the memo bytes,
// those bytes, then the script: each step is an operation byte followed by
// the operand bytes it takes.
//
// Faults it looks for, besides the sanitizers': a memo text that reads back
// different right after it was written, and files that grow more than the
// script's writes can explain (a limit on file size turns a runaway write
// into a reported crash before it fills the disk).
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/value_settings.h"
#include "core/value_type.h"
#include "db/compiled_block.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/work_area.h"

namespace {

using namespace quorix;

constexpr int kMaxSteps = 48;
// What one step may add to the memo file: the longest text or picture the
// script can store, its terminators, and the padding of one block.
constexpr long long kMemoGrowthPerStep = kMemoTextMax + 2 + 2 * kMemoBlockSize;
constexpr rlim_t kFileSizeLimit = 64ll << 20;

struct Scratch {
  std::string dir, table, memo;
  Scratch() {
    char templ[] = "/tmp/quorix-write-fuzz-XXXXXX";
    const char* made = mkdtemp(templ);
    if (!made) std::abort();
    dir = made;
    table = dir + "/F.DBF";
    memo = dir + "/F.DBT";
    // A runaway write stops with SIGXFSZ, which the fuzzer reports.
    rlimit limit{kFileSizeLimit, kFileSizeLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~Scratch() {
    std::remove(table.c_str());
    std::remove(memo.c_str());
    rmdir(dir.c_str());
  }
};

void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

long long sizeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

// The script's bytes, read one at a time; 0 once they run out.
struct Script {
  const uint8_t* at;
  const uint8_t* end;
  bool done() const { return at >= end; }
  uint8_t byte() { return at < end ? *at++ : 0; }
  uint16_t word() {
    uint8_t low = byte();
    return static_cast<uint16_t>(low | byte() << 8);
  }
};

VariableRecord* pickField(WorkArea& w, Script& s, int type = 0) {
  if (w.fields.empty()) return nullptr;
  size_t start = s.byte() % w.fields.size();
  for (size_t i = 0; i < w.fields.size(); ++i) {
    VariableRecord& f = w.fields[(start + i) % w.fields.size()];
    if (type == 0 || f.type == type) return &f;
  }
  return nullptr;
}

// A text of `length` bytes repeating `pattern`; patterns may hold 0x1A.
std::string patternText(Script& s, size_t length) {
  uint8_t pattern[4] = {s.byte(), s.byte(), s.byte(), s.byte()};
  std::string text(length, ' ');
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(pattern[i % 4]);
  return text;
}

void storeValue(WorkArea& w, Script& s) {
  VariableRecord* f = pickField(w, s);
  if (!f) return;
  BlockValue v;
  switch (s.byte() % 4) {
    case 0:
      v.type = kTypeNumeric;
      v.number = static_cast<int16_t>(s.word()) / 7.0;
      break;
    case 1:
      v.type = kTypeLogical;
      v.logical = s.byte() & 1;
      break;
    case 2:
      v.type = kTypeDate;
      v.date = 2440000 + s.word();
      break;
    default:
      v.type = kTypeCharacter;
      v.text = patternText(s, s.byte());
      break;
  }
  storeFieldValue(w, *f, v);
}

// Stores a text into a memo field of a record that has nothing else
// pending, writes it, and reads it back from the file: a write that
// succeeded must read back.
void storeMemoAndCheck(WorkArea& w, Script& s) {
  VariableRecord* f = pickField(w, s, kTypeMemo);
  if (!f) return;
  size_t length = s.word() % (kMemoTextMax + 1);
  std::string text = patternText(s, length);
  if (flushRecord(w, false) != 0) return;
  if (w.appendPending || w.eof || w.bof || w.recordNumber == 0) return;
  const uint32_t record = w.recordNumber;
  if (storeMemoText(w, *f, text.data(), text.size()) != 0) return;
  if (flushRecord(w, true) != 0) return;
  if (text.find('\x1A') != std::string::npos) return;  // ends the text early
  if (gotoRecord(w, record) != 0) return;
  std::string back;
  int err = memoValue(w, *f, back);
  if (err != 0 || back != text) {
    std::fprintf(stderr, "memo of %zu bytes read back as %zu bytes, error %d\n", text.size(),
                 back.size(), err);
    std::abort();
  }
}

// The same for a picture, which is written when stored.
void storeAPicture(WorkArea& w, Script& s) {
  VariableRecord* f = pickField(w, s, kTypePicture);
  if (!f) return;
  size_t length = 2 + s.word() % kMemoTextMax;
  std::string picture = patternText(s, length);
  picture[0] = static_cast<char>(length & 0xFF);
  picture[1] = static_cast<char>(length >> 8);
  if (flushRecord(w, false) != 0) return;
  if (w.appendPending || w.eof || w.bof || w.recordNumber == 0) return;
  const uint32_t record = w.recordNumber;
  if (storePicture(w, *f, reinterpret_cast<const uint8_t*>(picture.data()), picture.size()) != 0)
    return;
  if (flushRecord(w, true) != 0) return;
  if (gotoRecord(w, record) != 0) return;
  for (size_t i = 12; i < 16 && i < length; ++i) picture[i] = 0;  // handles are not kept
  std::string back;
  int err = pictureValue(w, *f, back);
  if (err != 0 || back != picture) {
    std::fprintf(stderr, "picture of %zu bytes read back as %zu bytes, error %d\n", length,
                 back.size(), err);
    std::abort();
  }
}

void readAll(WorkArea& w) {
  for (auto& f : w.fields) {
    loadFieldValue(f);
    std::string data;
    if (f.type == kTypeMemo) memoValue(w, f, data);
    if (f.type == kTypePicture) pictureValue(w, f, data);
  }
}

void runStep(WorkArea& w, Script& s) {
  switch (s.byte() % 10) {
    case 0: storeValue(w, s); break;
    case 1: storeMemoAndCheck(w, s); break;
    case 2: {
      VariableRecord* f = pickField(w, s, kTypeMemo);
      std::string text = patternText(s, s.word() % (kMemoTextMax + 1));
      if (f) storeMemoText(w, *f, text.data(), text.size());
      break;
    }
    case 3: storeAPicture(w, s); break;
    case 4: appendBlank(w, s.byte() & 1); break;
    case 5: setDeleted(w, s.byte() & 1); break;
    case 6: flushRecord(w, s.byte() & 1); break;
    case 7: gotoRecord(w, s.byte()); break;
    case 8: skip(w, static_cast<int8_t>(s.byte())); break;
    default: readAll(w); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Scratch scratch;
  static const ValueSettings values;
  static Database db(values);
  if (size < 4) return 0;
  size_t tableSize = data[0] | static_cast<size_t>(data[1]) << 8;
  size_t memoSize = data[2] | static_cast<size_t>(data[3]) << 8;
  size_t rest = size - 4;
  if (tableSize > rest) tableSize = rest;
  if (memoSize > rest - tableSize) memoSize = rest - tableSize;
  writeBytes(scratch.table, data + 4, tableSize);
  writeBytes(scratch.memo, data + 4 + tableSize, memoSize);
  Script script{data + 4 + tableSize + memoSize, data + size};
  fileTableInit(20);
  if (openTable(db, 0, scratch.table) != 0) return 0;
  WorkArea& w = *db.areas[0];
  // An open may have replaced a missing or unreadable memo file.
  const long long memoStart = sizeOf(scratch.memo);
  int steps = 0;
  for (; steps < kMaxSteps && !script.done(); ++steps) runStep(w, script);
  closeTable(db, 0);
  if (sizeOf(scratch.memo) > memoStart + (steps + 1) * kMemoGrowthPerStep) {
    std::fprintf(stderr, "memo file grew from %lld to %lld bytes in %d steps\n", memoStart,
                 sizeOf(scratch.memo), steps);
    std::abort();
  }
  if (openTable(db, 0, scratch.table) != 0) return 0;
  WorkArea& again = *db.areas[0];
  int records = 0;
  for (int r = goTop(again); r == 0 && records < 256; r = skip(again, 1), ++records) readAll(again);
  closeTable(db, 0);
  return 0;
}
