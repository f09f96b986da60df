// Writes the tables a test program starts from, described in NAME.tables,
// into the program's work directory. The bytes are laid out here, not by
// the engine under test, so that a fault of the engine cannot hide in its
// own fixtures.
//
//   table NAME                     starts NAME.DBF (and NAME.DBT when a
//                                  field is a memo)
//   field NAME TYPE WIDTH [DEC]    one field descriptor
//   row TEXT|TEXT|...              an active record, one text per field
//   deleted TEXT|TEXT|...          a deleted record
//   updated YYYYMMDD               the header's date of the last update
//   nextfree N                     the memo file's next free block as its
//                                  first block gives it (else the true one)
//
// Character, Logical and Date texts are left-aligned and Numeric texts
// right-aligned in their width, as the engine writes them. A Memo text goes
// to the memo file (TEXT*N stands for N copies of TEXT; an empty text
// leaves the field blank). The header carries a fixed date (1995-06-15
// unless `updated` says otherwise) so that listings of it stay the same;
// its year byte counts from 1900.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Field {
  std::string name;
  char type = 'C';
  int width = 0;
  int decimals = 0;
};

constexpr int kYear = 95, kMonth = 6, kDay = 15;  // 1995-06-15

struct Table {
  std::string name;
  int year = kYear, month = kMonth, day = kDay;  // the header's date
  std::vector<Field> fields;
  std::vector<std::string> records;  // deletion byte and field texts
  std::string memoBlocks;            // the memo file after its first block
  long long nextFree = -1;           // -1: the block after the texts
};

constexpr size_t kBlock = 512;

void put16(std::string& s, size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool fail(const std::string& why) {
  std::cerr << "make_tables: " << why << "\n";
  return false;
}

// TEXT*N as N copies of TEXT; any other text as it is.
std::string expandRepeat(const std::string& text) {
  const size_t star = text.rfind('*');
  if (star == std::string::npos || star + 1 == text.size() ||
      text.find_first_not_of("0123456789", star + 1) != std::string::npos)
    return text;
  std::string out;
  for (long n = std::stol(text.substr(star + 1)); n > 0; --n) out += text.substr(0, star);
  return out;
}

// Appends the text (and its two end marks) to the memo blocks; the field
// gets the number of its first block.
std::string memoField(Table& t, const std::string& cell, int width) {
  const std::string text = expandRepeat(cell);
  if (text.empty()) return std::string(width, ' ');
  const size_t block = 1 + t.memoBlocks.size() / kBlock;
  std::string data = text + "\x1A\x1A";
  data.resize((data.size() + kBlock - 1) / kBlock * kBlock, '\0');
  t.memoBlocks += data;
  char number[16];
  std::snprintf(number, sizeof number, "%*zu", width, block);
  return number;
}

bool addRecord(Table& t, const std::string& texts, bool deleted) {
  std::string record(1, deleted ? '*' : ' ');
  std::vector<std::string> parts;
  std::stringstream in(texts);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  if (!texts.empty() && texts.back() == '|') parts.push_back("");
  if (parts.size() != t.fields.size())
    return fail(t.name + ": a record needs " + std::to_string(t.fields.size()) + " texts");
  for (size_t i = 0; i < parts.size(); ++i) {
    const Field& f = t.fields[i];
    if (f.type == 'M') {
      record += memoField(t, parts[i], f.width);
      continue;
    }
    std::string text = parts[i].substr(0, f.width);
    std::string pad(f.width - text.size(), ' ');
    record += f.type == 'N' ? pad + text : text + pad;
  }
  t.records.push_back(record);
  return true;
}

bool writeTable(const Table& t, const std::string& dir) {
  const size_t n = t.fields.size();
  if (n == 0) return fail(t.name + " has no fields");
  size_t recordLength = 1;
  bool memo = false;
  for (const Field& f : t.fields) {
    recordLength += f.width;
    memo = memo || f.type == 'M';
  }
  const size_t headerLength = 32 + 32 * n + 1;
  std::string header(headerLength, '\0');
  header[0] = static_cast<char>(memo ? 0x83 : 0x03);
  header[1] = static_cast<char>(t.year);
  header[2] = static_cast<char>(t.month);
  header[3] = static_cast<char>(t.day);
  put32(header, 4, static_cast<uint32_t>(t.records.size()));
  put16(header, 8, static_cast<unsigned>(headerLength));
  put16(header, 10, static_cast<unsigned>(recordLength));
  for (size_t i = 0; i < n; ++i) {
    const Field& f = t.fields[i];
    const size_t at = 32 + 32 * i;
    header.replace(at, f.name.size(), f.name);
    header[at + 11] = f.type;
    header[at + 16] = static_cast<char>(f.width);
    header[at + 17] = static_cast<char>(f.decimals);
  }
  header[headerLength - 1] = 0x0D;
  std::ofstream dbf(dir + "/" + t.name + ".DBF", std::ios::binary);
  dbf << header;
  for (const std::string& r : t.records) dbf << r;
  if (!dbf) return fail("cannot write " + t.name + ".DBF");
  if (memo) {
    // The next free block, then the texts; without texts one end mark
    // follows, as in a new memo file.
    std::string block(kBlock, '\0');
    const size_t trueNextFree = 1 + t.memoBlocks.size() / kBlock;
    put32(block, 0, static_cast<uint32_t>(t.nextFree >= 0 ? t.nextFree : trueNextFree));
    std::ofstream dbt(dir + "/" + t.name + ".DBT", std::ios::binary);
    dbt << block;
    if (t.memoBlocks.empty())
      dbt << '\x1A';
    else
      dbt << t.memoBlocks;
    if (!dbt) return fail("cannot write " + t.name + ".DBT");
  }
  return true;
}

bool readTables(std::istream& in, std::vector<Table>& tables) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::stringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (word == "table") {
      tables.emplace_back();
      if (!(words >> tables.back().name)) return fail(where + "table without a name");
      continue;
    }
    if (tables.empty()) return fail(where + "'" + word + "' before the first table");
    Table& t = tables.back();
    if (word == "field") {
      Field f;
      if (!(words >> f.name >> f.type >> f.width) || f.name.size() > 10 || f.width < 1 ||
          f.width > 254)
        return fail(where + "expected: field NAME TYPE WIDTH [DECIMALS]");
      words >> f.decimals;
      t.fields.push_back(f);
    } else if (word == "updated") {
      std::string date;
      if (!(words >> date) || date.size() != 8 ||
          date.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(date.substr(0, 4)) < 1900 || std::stoi(date.substr(0, 4)) > 2155)
        return fail(where + "expected: updated YYYYMMDD (1900 to 2155)");
      t.year = std::stoi(date.substr(0, 4)) - 1900;
      t.month = std::stoi(date.substr(4, 2));
      t.day = std::stoi(date.substr(6, 2));
    } else if (word == "nextfree") {
      if (!(words >> t.nextFree) || t.nextFree < 0 || t.nextFree > 0xFFFFFFFFLL)
        return fail(where + "expected: nextfree N (0 to 4294967295)");
    } else if (word == "row" || word == "deleted") {
      const size_t at = line.find(word) + word.size();
      std::string texts = at < line.size() ? line.substr(at + 1) : "";
      if (!addRecord(t, texts, word == "deleted")) return false;
    } else {
      return fail(where + "unknown word '" + word + "'");
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_tables NAME.tables DIRECTORY\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    fail(std::string("cannot read ") + argv[1]);
    return 1;
  }
  std::vector<Table> tables;
  if (!readTables(in, tables)) return 1;
  for (const Table& t : tables)
    if (!writeTable(t, argv[2])) return 1;
  return 0;
}
