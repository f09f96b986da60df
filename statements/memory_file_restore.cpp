// RESTORE FROM file [ADDITIVE] (opcode 100). Every entry is checked against
// the bytes that follow it before anything is stored: a damaged file gives
// error 70 and never a read past what the file holds.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/value_type.h"
#include "db/file_layer.h"
#include "statements/memory_file.h"
#include "statements/variables_memory_statements.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// Closes the file however the statement ends.
struct OpenFile {
  // Negative when the open failed; the destructor then has nothing to close.
  int number;
  ~OpenFile() {
    if (number >= 0) fileClose(number);
  }
};

[[noreturn]] void damaged(const std::string& name) {
  raiseErrorWithText(name + ": damaged entry", kErrWrongSignatureOrDamagedEntry);
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Stores the entry's value text into the variable, converting it to the
// entry's type; false when the text is no value of that type.
bool storeEntry(Runtime& rt, VariableRecord* v, const MemoryEntry& e, std::vector<char>& bytes) {
  // The added zero lets the bytes be read as a C string; a zero byte inside the value ends the
  // text there.
  bytes.push_back(0);
  const std::string text(bytes.data());
  switch (e.type) {
    case kTypeInteger: {
      std::string t = trimmed(text);
      char* end = nullptr;
      long n = std::strtol(t.c_str(), &end, 10);
      // The whole text must be a number that fits 16 bits: "12x" and "32768" are both refused.
      if (t.empty() || *end || n < -32768 || n > 32767) return false;
      storeInteger(rt, v, static_cast<int16_t>(n));
      return true;
    }
    case kTypeLogical: {
      std::string t = trimmed(text);
      // A dotted form such as ".T." is judged by its second character, and a blank text counts as
      // false.
      char c = t.size() > 1 && t[0] == '.' ? t[1] : (t.empty() ? 'F' : t[0]);
      // strchr also finds the terminator when it is asked for a zero character, hence the second
      // test.
      storeLogical(rt, v, std::strchr("TtYy", c) != nullptr && c != 0);
      return true;
    }
    case kTypeDate: {
      std::string t = trimmed(text);
      int32_t day = 0;
      if (t.empty()) {
        day = 0;
      } else if (t.size() == 8 && t.find_first_not_of("0123456789") == std::string::npos) {
        // Eight digits are split by position, whatever the date settings are: "20240315" gives
        // 2024, 3 and 15.
        if (!tryDateFromYMD(std::atoi(t.substr(0, 4).c_str()), std::atoi(t.substr(4, 2).c_str()),
                            std::atoi(t.substr(6, 2).c_str()), &day))
          return false;
      } else if (!dateFromText(rt.values, t.c_str(), &day)) {
        return false;
      }
      storeDate(rt, v, day);
      return true;
    }
    case kTypeNumeric: {
      std::string t = trimmed(text);
      double x = 0;
      // An empty text, or one with asterisks in place of digits, is stored as 0 and not refused.
      if (!t.empty() && t.find('*') == std::string::npos) {
        char* end = nullptr;
        // strtod also takes the exponent form that SAVE writes for numbers too wide to display.
        x = std::strtod(t.c_str(), &end);
        if (*end) return false;
      }
      storeNumeric(rt, v, x, e.decimals);
      return true;
    }
    case kTypeCharacter: storeCharacter(rt, v, text.c_str(), text.size()); return true;
    case kTypePicture: {
      // The added zero is no part of the picture and must go before the size is taken. The limits
      // in decodeMemoryRecord, 16 to 65520 bytes, leave room for the size word and let the size
      // fit 16 bits.
      bytes.pop_back();
      const auto size = static_cast<uint16_t>(bytes.size());
      std::memcpy(bytes.data(), &size, sizeof size);  // the block's own size word
      storePicture(rt, v, reinterpret_cast<const uint8_t*>(bytes.data()), size);
      return true;
    }
    default: return false;
  }
}

}  // namespace

int restoreStatement(Runtime& rt) {
  const bool additive = rt.regs.option1 != 0;
  const std::string name = rt.regs.fileName;
  std::string path = resolveCaseInsensitive(name);
  OpenFile file{fileOpenWithFallback(path, 0)};
  if (file.number < 0) raiseErrorWithText(name, kErrNotFoundOrRenameFailed);
  const long long size = fileSize(file.number);
  uint8_t signature[sizeof kMemoryFileSignature];
  if (fileRead(file.number, signature, sizeof signature) != sizeof signature ||
      std::memcmp(signature, kMemoryFileSignature, sizeof signature) != 0)
    raiseErrorWithText(name, kErrWrongSignatureOrDamagedEntry);
  // Only a readable file replaces the variables.
  if (!additive) releaseAllVariables(rt);
  // Counts the bytes consumed so far, so that each entry's claimed length can be held against what
  // is left of the file.
  long long position = sizeof signature;
  std::vector<char> bytes;
  for (;;) {
    uint8_t record[kVariableRecordDiskSize];
    long n = fileRead(file.number, record, sizeof record);
    // The end entry is shorter than a record, so a short read is normal here and the first byte is
    // tested before the length.
    if (n < 1 || record[0] == 0) break;
    if (n != static_cast<long>(sizeof record)) break;
    position += n;
    MemoryEntry entry;
    if (!decodeMemoryRecord(record, entry)) damaged(name);
    const size_t need = entry.valueBytes();
    // Checked before the buffer is sized. With 48 bytes consumed of a 60-byte file 12 are left, so
    // a Character entry of width 20 is refused.
    if (size < 0 || static_cast<long long>(need) > size - position) damaged(name);
    bytes.assign(need, 0);
    if (need &&
        fileRead(file.number, bytes.data(), static_cast<long>(need)) != static_cast<long>(need))
      damaged(name);
    position += static_cast<long long>(need);

    VariableRecord* v = findMemoryVariable(rt, entry.name);
    // Remembered now, because v is set in both cases further down.
    const bool created = v == nullptr;
    if (created) v = tryCreateRecord(rt, entry.name, -1);
    if (!v) raiseError(kErrOutOfMemoryOrTableFull);
    if (!storeEntry(rt, v, entry, bytes)) damaged(name);
    // Only the public bit is taken from the file, and only for a variable made here; one that
    // already existed does not get the file's flags.
    if (created) v->flags = entry.flags & kFlagPublic;
    v->area = kMemoryVarArea;
    // Only the slot a record names may cache it; that slot lets go.
    dropSlotBinding(rt, v);
    // The slot number in the file is not read back, so a restored variable starts without a
    // binding.
    v->bindingSlot = -1;
  }
  return 0;
}

}  // namespace quorix
