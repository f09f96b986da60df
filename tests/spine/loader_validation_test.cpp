// The loader refuses damaged program files cleanly instead of trusting
// their offsets.
#include <gtest/gtest.h>

#include <functional>

#include "compiler/fst_writer.h"
#include "vm/loader.h"

namespace quorix {
namespace {

// A small valid program: one symbol, one procedure, two statements.
std::vector<uint8_t> validProgram() {
  FstWriter w;
  w.addSymbol({"COUNT", 11, 0, 0, ""});
  w.addSymbol({"NAME", -1, 0, 0, "CUST"});
  // A reference into the writer: the words inserted below are what build() puts in the file.
  auto& code = w.code();
  uint16_t text = w.addString("hello");
  // The first word of each group is its length in words: 5 here, then 2 and 3. SUB's entry 7 below
  // is therefore 5 + 2, the start of the third group.
  code.insert(code.end(), {5, 9, static_cast<int16_t>(text), 91, -2});
  code.insert(code.end(), {2, -1});
  code.insert(code.end(), {3, 78, -2});
  w.addProcedure({"SUB", 7, 1});
  std::vector<uint8_t> out;
  // EXPECT, because gtest's ASSERT macros return without a value and so cannot be used in a
  // function that returns one.
  EXPECT_TRUE(w.build(out));
  return out;
}

// Low byte first, overwriting in place, so a damaged file keeps its size and only the field
// changes.
void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
uint16_t get16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Overwrites the first bytes of symbol `index`'s name in the pool.
void setName(std::vector<uint8_t>& b, int index, const char* text) {
  // The word at byte 10 is where the pool starts and the word at byte 6 where the symbol table
  // starts. Records are 10 bytes long and begin with the name's offset in the pool, so symbol 1's
  // name offset is read 10 bytes into the table.
  size_t at = get16(b, 10) + get16(b, get16(b, 6) + 10 * static_cast<size_t>(index));
  // The first byte is written even when it is the terminator, so "\0" turns COUNT into an empty
  // name. Otherwise the terminator is left out: four blanks cover NAME exactly and keep its old
  // end.
  for (size_t i = 0; i == 0 || text[i]; ++i) b[at + i] = static_cast<uint8_t>(text[i]);
}

TEST(Loader, AcceptsAValidProgram) {
  std::string why;
  auto image = parseProgram(validProgram(), &why);
  ASSERT_TRUE(image) << why;
  EXPECT_EQ(image->symbolCount, 2);
  EXPECT_STREQ(image->symbols[0].name, "COUNT");
  // An alias forces the area to be found at run time.
  EXPECT_EQ(image->symbols[1].area, -1);
  EXPECT_STREQ(image->symbols[1].alias, "CUST");
  ASSERT_EQ(image->procedures.size(), 1u);
  EXPECT_EQ(image->procedures[0].entry, 7);
  EXPECT_EQ(image->code.size(), 10u);
}

TEST(Loader, RefusesDamagedFiles) {
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
  };
  // Each entry breaks one thing in a program that is otherwise valid, so a refusal points to that
  // check. The alias case writes at table offset 18, which is byte 8 of the second record, since
  // only NAME has an alias.
  const Damage cases[] = {
      {"empty file", [](auto& b) { b.clear(); }},
      {"short header", [](auto& b) { b.resize(20); }},
      {"pool past the end",
       [](auto& b) { put16(b, 14, static_cast<uint16_t>(get16(b, 14) + 4000)); }},
      {"pool start past the end", [](auto& b) { put16(b, 10, 60000); }},
      {"symbol table past the end", [](auto& b) { put16(b, 4, 5000); }},
      {"symbol name outside the pool", [](auto& b) { put16(b, get16(b, 6), 0x7FFF); }},
      {"alias outside the pool", [](auto& b) { put16(b, get16(b, 6) + 18, 0x7000); }},
      {"procedure entry outside the code", [](auto& b) { put16(b, get16(b, 24) + 2, 999); }},
      {"procedure table past the end", [](auto& b) { put16(b, 28, 900); }},
      {"statement area past the end", [](auto& b) { put16(b, 18, 0xFFF0); }},
      {"negative statement offset", [](auto& b) { put16(b, 22, 0x8000); }},
      {"empty statement area", [](auto& b) { put16(b, 18, 0); }},
      // An empty or blank name stands for no variable.
      {"empty symbol name", [](auto& b) { setName(b, 0, "\0"); }},
      {"blank symbol name", [](auto& b) { setName(b, 1, "    "); }},
  };
  for (const Damage& d : cases) {
    // A fresh copy for each case, so that damage does not add up.
    std::vector<uint8_t> bytes = validProgram();
    d.apply(bytes);
    std::string why;
    EXPECT_FALSE(parseProgram(bytes, &why)) << d.what;
    EXPECT_FALSE(why.empty()) << d.what;
  }
}

TEST(Loader, EveryTruncationFailsCleanly) {
  const std::vector<uint8_t> full = validProgram();
  // Stops one byte short of the full size, which is valid. Even the loss of the last byte must be
  // noticed.
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(n));
    EXPECT_FALSE(parseProgram(cut)) << "cut at " << n;
  }
}

TEST(Loader, PathRules) {
  EXPECT_EQ(programFilePath("demo"), "DEMO.FST");
  // The dot in the directory name does not count as an extension, so .FST is still added.
  EXPECT_EQ(programFilePath("dir.x/demo"), "DIR.X/DEMO.FST");
  EXPECT_EQ(programFilePath("demo.prg"), "DEMO.PRG");
}

}  // namespace
}  // namespace quorix
