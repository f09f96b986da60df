/*
 * Collects constants, symbols, procedures, forms and statement words, then lays them out as one
 * binary image. Strings, doubles and form records share a single byte pool and are referred to by
 * 16-bit offset, so the pool only grows and an offset once handed out stays valid. build() adds
 * the names and the form table to a copy of that pool, checks the sizes, appends the areas in
 * order and fills in the header last.
 */
#include "compiler/fst_writer.h"

#include <cstring>

#include "core/form_layout.h"

namespace quorix {
namespace {

// Low byte first: 0xFC18 is stored as 18 FC. Overwrites in place, so both bytes must already exist
// in `b`.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  put16(b, at, static_cast<uint16_t>(v));
  put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}
void append16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

constexpr size_t kHeader = 32;
constexpr size_t kPoolMax = 65535;

}  // namespace

// Offset 0 of the pool is an empty string, so the pool is never empty.
FstWriter::FstWriter() { pool_.push_back(0); }

uint16_t FstWriter::addString(const std::string& text) {
  if (text.empty()) return 0;
  // Reuse an identical NUL-terminated run.
  const size_t n = text.size();
  // The bound leaves room for the terminator. Requiring a NUL before the match rejects tails of
  // longer strings. In a fresh pool "AB" lands at 1, a second "AB" returns 1 again, and "B" gets
  // its own entry at 4.
  for (size_t i = 0; i + n < pool_.size(); ++i)
    if (pool_[i + n] == 0 && std::memcmp(&pool_[i], text.data(), n) == 0 &&
        (i == 0 || pool_[i - 1] == 0))
      return static_cast<uint16_t>(i);
  size_t at = pool_.size();
  pool_.insert(pool_.end(), text.begin(), text.end());
  pool_.push_back(0);
  // The narrowing is not checked here; build() refuses a pool whose offsets would not fit.
  return static_cast<uint16_t>(at);
}

uint16_t FstWriter::addDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  size_t at = pool_.size();
  // Raw bytes in the host's order, with no terminator.
  pool_.insert(pool_.end(), bytes, bytes + 8);
  return static_cast<uint16_t>(at);
}

int FstWriter::findSymbol(const std::string& name, int16_t area, const std::string& alias) const {
  // All three parts must match exactly, including case; with duplicates the lowest slot wins.
  for (size_t i = 0; i < symbols_.size(); ++i)
    if (symbols_[i].name == name && symbols_[i].area == area && symbols_[i].alias == alias)
      return static_cast<int>(i);
  return -1;
}

int FstWriter::addSymbol(const FstSymbol& symbol) {
  symbols_.push_back(symbol);
  return static_cast<int>(symbols_.size() - 1);
}

void FstWriter::addProcedure(const FstProcedure& procedure) { procedures_.push_back(procedure); }

bool FstWriter::addForm(const std::string& name, uint16_t kind,
                        const std::vector<uint8_t>& record) {
  if (pool_.size() + record.size() > kPoolMax) return false;
  // The offset is the pool size before the insert below, so this must come first.
  forms_.push_back(
      {name, kind, static_cast<uint16_t>(pool_.size()), static_cast<uint16_t>(record.size())});
  pool_.insert(pool_.end(), record.begin(), record.end());
  return true;
}

bool FstWriter::build(std::vector<uint8_t>& out, std::string* why) const {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // Names are interned into a copy of the pool so build() stays const.
  FstWriter names = *this;
  std::vector<uint16_t> symbolName, symbolAlias, procedureName;
  for (const FstSymbol& s : symbols_) {
    symbolName.push_back(names.addString(s.name));
    // 0xFFFF marks a missing alias. It cannot be a real offset, because a pool of at most 65535
    // bytes ends at 65534.
    symbolAlias.push_back(s.alias.empty() ? 0xFFFF : names.addString(s.alias));
  }
  for (const FstProcedure& p : procedures_) procedureName.push_back(names.addString(p.name));
  // The form table follows the names, so it is never at offset 0.
  uint16_t formTable = 0;
  if (!forms_.empty()) {
    std::vector<uint16_t> formName;
    // Every form name is interned before the table starts, since a new string would otherwise land
    // between its entries.
    for (const FstForm& f : forms_) formName.push_back(names.addString(f.name));
    formTable = static_cast<uint16_t>(names.pool_.size());
    append16(names.pool_, static_cast<uint16_t>(forms_.size()));
    for (size_t i = 0; i < forms_.size(); ++i) {
      append16(names.pool_, formName[i]);
      append16(names.pool_, forms_[i].kind);
      append16(names.pool_, forms_[i].at);
      append16(names.pool_, forms_[i].length);
    }
  }
  const std::vector<uint8_t>& pool = names.pool_;
  // Checked before `out` is touched, so a failed build leaves the caller's buffer as it was.
  if (pool.size() > kPoolMax) return fail("constant pool larger than 64 KB");
  const size_t codeBytes = code_.size() * 2;
  if (codeBytes > 0xFFFF) return fail("statement area larger than 64 KB");

  // Reserves the header as zeros; its offsets are known only once the areas are appended.
  out.assign(kHeader, 0);
  // Statement area first: its offset is a signed 16-bit field.
  const size_t codeAt = out.size();
  for (int16_t w : code_) append16(out, static_cast<uint16_t>(w));
  const size_t poolAt = out.size();
  out.insert(out.end(), pool.begin(), pool.end());
  const size_t symbolsAt = out.size();
  for (size_t i = 0; i < symbols_.size(); ++i) {
    const FstSymbol& s = symbols_[i];
    append16(out, symbolName[i]);
    out.push_back(s.flags);
    out.push_back(0);
    append16(out, static_cast<uint16_t>(s.area));
    append16(out, s.extra);
    append16(out, symbolAlias[i]);
  }
  const size_t proceduresAt = out.size();
  for (size_t i = 0; i < procedures_.size(); ++i) {
    append16(out, procedureName[i]);
    append16(out, procedures_[i].entry);
    append16(out, procedures_[i].kind);
  }
  put16(out, 0, kind);
  put16(out, kHeaderFormTable, formTable);
  put16(out, 4, static_cast<uint16_t>(symbols_.size()));
  put32(out, 6, static_cast<uint32_t>(symbolsAt));
  put32(out, 10, static_cast<uint32_t>(poolAt));
  // Offset of the pool's last byte, not one past it: with 3 statement words and a 4-byte pool, the
  // pool runs from 38 to 41 and the symbols start at 42.
  put32(out, 14, static_cast<uint32_t>(poolAt + pool.size() - 1));
  put32(out, 18, static_cast<uint32_t>(codeBytes));
  put16(out, 22, static_cast<uint16_t>(codeAt));
  put32(out, 24, static_cast<uint32_t>(proceduresAt));
  put16(out, 28, static_cast<uint16_t>(procedures_.size()));
  put16(out, 30, field30);
  return true;
}

}  // namespace quorix
