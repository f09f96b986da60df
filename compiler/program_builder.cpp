/*
 * Builds the program as one array of 16-bit words and fills in branch targets last. Each statement
 * is appended with its branch operands still open, and their positions are kept beside the labels
 * they name. Once all labels are placed, finish patches those words, rebuilds the procedure table
 * and has the writer produce the image. A branch may thus be emitted before its label is defined.
 */
#include "compiler/program_builder.h"

#include <cctype>
#include <cstring>

namespace quorix {
namespace {

bool isNameText(const std::string& s) {
  // The casts are needed because the ctype functions are undefined for negative char values.
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

// Names that agree in their first ten characters are one name: "customer_name" and "CUSTOMER_NOTE"
// both give "CUSTOMER_N".
std::string canonicalName(const std::string& name) {
  std::string out = name.substr(0, kNameMax);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

int ProgramBuilder::newLabel() {
  labels_.push_back(-1);
  return static_cast<int>(labels_.size() - 1);
}

void ProgramBuilder::defineLabel(int label) {
  // The position is a word offset into the code, that of the next statement's length word.
  labels_[static_cast<size_t>(label)] = static_cast<int>(writer_.code().size());
}

void ProgramBuilder::statement(int line, const Code& items) {
  std::vector<int16_t>& code = writer_.code();
  const size_t at = code.size();
  // Holds the place of the length, which counts itself, the two line words and the closing -2:
  // three item words give 7.
  code.push_back(0);
  code.push_back(static_cast<int16_t>(kClLine));
  code.push_back(static_cast<int16_t>(line > 0x7FFF ? 0x7FFF : line));
  const size_t itemsAt = code.size();
  code.insert(code.end(), items.words.begin(), items.words.end());
  code.push_back(-2);
  code[at] = static_cast<int16_t>(code.size() - at);
  // Offsets in items count from its own start; adding itemsAt makes them positions in the whole
  // code.
  for (const auto& [offset, label] : items.labelRefs) refs_.emplace_back(itemsAt + offset, label);
}

void ProgramBuilder::endProgram() {
  writer_.code().push_back(2);
  writer_.code().push_back(-1);
}

uint16_t ProgramBuilder::number(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // Constants are shared by bit pattern, not by value, so 0.0 and -0.0 stay apart and a NaN can
  // still be found again.
  auto it = numbers_.find(bits);
  if (it != numbers_.end()) return it->second;
  uint16_t at = writer_.addDouble(value);
  numbers_[bits] = at;
  return at;
}

int ProgramBuilder::variableSlot(const std::string& identifier) {
  FstSymbol symbol;
  symbol.area = -1;
  std::string name = identifier;
  size_t arrow = identifier.find("->");
  if (arrow != std::string::npos) {
    std::string alias = canonicalName(identifier.substr(0, arrow));
    name = identifier.substr(arrow + 2);
    if (!isNameText(alias)) return -1;
    if (alias == "M" || alias == "MEMVAR")
      symbol.area = 11;
    else
      symbol.alias = alias;
  }
  if (!isNameText(name)) return -1;
  symbol.name = canonicalName(name);
  int slot = writer_.findSymbol(symbol.name, symbol.area, symbol.alias);
  return slot >= 0 ? slot : writer_.addSymbol(symbol);
}

void ProgramBuilder::addProcedure(const std::string& name, int label, int kind) {
  procedures_.push_back({name, label, kind});
}

bool ProgramBuilder::hasForm(const std::string& name, int kind) const {
  for (const FstForm& f : writer_.forms())
    if (f.name == name && f.kind == kind) return true;
  return false;
}

bool ProgramBuilder::finish(std::vector<uint8_t>& out, std::string& why) {
  std::vector<int16_t>& code = writer_.code();
  for (const auto& [at, label] : refs_) {
    int target = labels_[static_cast<size_t>(label)];
    if (target < 0 || target > 0x7FFF) {
      why = target < 0 ? "internal error: a branch target was never placed"
                       : "the program is too large: branch targets beyond 32767 words";
      return false;
    }
    code[at] = static_cast<int16_t>(target);
  }
  // The table is rebuilt from procedures_ on each call, so a repeated finish does not double the
  // entries.
  writer_.procedures().clear();
  for (const Entry& p : procedures_)
    writer_.addProcedure({p.name, static_cast<uint16_t>(labels_[static_cast<size_t>(p.label)]),
                          static_cast<uint16_t>(p.kind)});
  return writer_.build(out, &why);
}

}  // namespace quorix
