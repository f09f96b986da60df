/*
 * Prints a program image as a listing: symbols, procedures, forms, then the statements. Jump
 * targets are gathered over the code beforehand, because a label line must be printed ahead of its
 * statement even when the branch to it comes later. The item table drives the decoding: item()
 * prints one item and returns where the next starts, and blocks go back through items(). Operands
 * that do not decode are written as plain words.
 */
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "compiler/form_listing.h"
#include "compiler/item_table.h"
#include "compiler/listing.h"
#include "language/listing_text.h"
#include "vm/loader.h"

namespace quorix {
namespace {

// Seventeen significant digits are enough for a double to read back unchanged: 0.1 prints as
// 0.10000000000000001 and 5 as 5.0. The n in the search leaves inf and nan as they are.
std::string formatDouble(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  std::string s = buffer;
  // A number that reads back as an integer still marks itself a double.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

class Printer {
 public:
  explicit Printer(const ProgramImage& image) : image_(image) {}
  std::string run();

 private:
  // Prints the items in [pos, end); returns false when they do not decode.
  void items(const int16_t* pos, const int16_t* end, std::string& out);
  const int16_t* item(const int16_t* pos, const int16_t* end, std::string& out);
  void findTargets();
  std::string slotName(int slot) const;
  std::string labelOr(int value) const;

  const ProgramImage& image_;
  // Code indexes that get a label line.
  std::set<int> targets_;
  // The operand words that branches use, by address within image_. Only these print as labels, so
  // an ordinary OP_INT that happens to equal a target stays a number.
  std::set<const int16_t*> labelWords_;
};

// The name is used only when exactly one symbol has it, as the assembler would take the first
// match; otherwise #n names the slot. A slot outside the table prints as a bare number, which the
// assembler accepts too.
std::string Printer::slotName(int slot) const {
  if (slot < 0 || slot >= image_.symbolCount) return std::to_string(slot);
  const char* name = image_.symbols[slot].name;
  int same = 0;
  for (int i = 0; i < image_.symbolCount; ++i)
    if (std::strcmp(image_.symbols[i].name, name) == 0) ++same;
  if (same != 1 || !*name) return "#" + std::to_string(slot);
  return name;
}

std::string Printer::labelOr(int value) const {
  if (targets_.count(value)) return "@L" + std::to_string(value);
  return std::to_string(value);
}

// Jump targets: the OP_INT that a branch consumes, and procedure entries.
void Printer::findTargets() {
  for (const ProcedureRecord& p : image_.procedures) targets_.insert(p.entry);
  const int16_t* base = image_.code.data();
  const int16_t* end = base + image_.code.size();
  const int16_t* s = base;
  while (end - s >= 2) {
    int n = static_cast<uint16_t>(s[0]);
    if (n == 2 && s[1] == -1) {
      s += 2;
      continue;
    }
    // The count gives the way to the next statement, so the walk cannot go on past a bad one.
    // run() stops there too, if not before.
    if (n < 2 || end - s < n) break;
    // Walk the items, remembering OP_INT positions.
    const int16_t* p = s + 1;
    const int16_t* firstInt = nullptr;
    const int16_t* lastInt = nullptr;
    while (p < s + n) {
      int code = *p;
      if (code == -2) break;
      const ItemInfo* info = itemByCode(code);
      if (code == kOpInt && p + 1 < s + n) {
        if (!firstInt) firstInt = p + 1;
        lastInt = p + 1;
      }
      if (code == kOpJumpFalse || code == kOpJump) {
        // The conditional jump takes its target from the statement's first OP_INT, the plain jump
        // from the last. With OP_INT 40, a condition holding OP_INT 1 and then kOpJumpFalse, the
        // target is 40.
        const int16_t* w = code == kOpJumpFalse ? firstInt : lastInt;
        // A value outside the code could get no label line, so it stays a number.
        if (w && *w >= 0 && static_cast<size_t>(*w) < image_.code.size()) {
          targets_.insert(*w);
          labelWords_.insert(w);
        }
        break;
      }
      ++p;
      if (!info) continue;
      switch (info->operands) {
        case Operands::kNone: break;
        case Operands::kWord:
        case Operands::kSlot:
        case Operands::kPoolString:
        case Operands::kPoolDouble: ++p; break;
        case Operands::kDate: p += 2; break;
        case Operands::kInlineDouble: p += 4; break;
        case Operands::kInlineString: {
          const char* b = reinterpret_cast<const char*>(p);
          size_t room = static_cast<size_t>(s + n - p) * 2;
          size_t len = strnlen(b, room);
          // Counts the text, its zero byte and any filler: two or three characters take 2 words,
          // four take 3.
          p += (len + 2) / 2;
          break;
        }
        // The block is passed over whole, its count word and then as many words as it says, so an
        // OP_INT inside is not taken for a jump's operand.
        case Operands::kBlock: p += 1 + (p < s + n ? *p : 0); break;
        case Operands::kBlockItem: p += 2 + (p + 1 < s + n ? p[1] : 0); break;
      }
    }
    s += n;
  }
}

const int16_t* Printer::item(const int16_t* p, const int16_t* end, std::string& out) {
  const int code = *p++;
  const ItemInfo* info = itemByCode(code);
  if (!info) {
    // Either name is followed by the code itself, which the assembler stores as one word.
    out += (code >= kFirstOpcode && code <= kLastOpcode ? "STMT " : "WORD ") + std::to_string(code);
    return p;
  }
  out += info->name;
  auto raw = [&](const int16_t* from) {
    // Operands that run past the statement are shown word by word.
    for (const int16_t* q = from; q < end; ++q) out += " WORD " + std::to_string(*q);
    return end;
  };
  switch (info->operands) {
    case Operands::kNone: return p;
    case Operands::kWord:
      if (p >= end) return raw(p);
      out += " " + (labelWords_.count(p) ? labelOr(*p) : std::to_string(*p));
      return p + 1;
    case Operands::kSlot:
      if (p >= end) return raw(p);
      out += " " + slotName(*p);
      return p + 1;
    case Operands::kPoolString: {
      if (p >= end) return raw(p);
      // Pool offsets are unsigned: a word of -1 means 65535.
      uint16_t at = static_cast<uint16_t>(*p);
      if (at >= image_.pool.size() - 1) {
        out += " WORD " + std::to_string(*p);
        return p + 1;
      }
      const char* s = image_.pool.data() + at;
      out += " " + quoteListingText(s, std::strlen(s));
      return p + 1;
    }
    case Operands::kPoolDouble: {
      if (p >= end) return raw(p);
      uint16_t at = static_cast<uint16_t>(*p);
      if (static_cast<size_t>(at) + 8 > image_.pool.size() - 1) {
        out += " WORD " + std::to_string(*p);
        return p + 1;
      }
      double v;
      std::memcpy(&v, image_.pool.data() + at, 8);
      out += " " + formatDouble(v);
      return p + 1;
    }
    case Operands::kDate: {
      if (end - p < 2) return raw(p);
      // The low word must be widened without its sign, or its upper bits would overwrite the high
      // word: 4464 and 1 give 70000.
      int32_t v = static_cast<uint16_t>(p[0]) | (static_cast<int32_t>(p[1]) << 16);
      out += " " + std::to_string(v);
      return p + 2;
    }
    case Operands::kInlineDouble: {
      if (end - p < 4) return raw(p);
      double v;
      std::memcpy(&v, p, 8);
      out += " " + formatDouble(v);
      return p + 4;
    }
    case Operands::kInlineString: {
      const char* b = reinterpret_cast<const char*>(p);
      size_t room = static_cast<size_t>(end - p) * 2;
      size_t len = strnlen(b, room);
      // No zero byte before the end of the statement, so this is not a complete string.
      if (len == room) return raw(p);
      out += " " + quoteListingText(b, len);
      return p + (len + 2) / 2;
    }
    case Operands::kBlockItem:
      if (p >= end || *p != kOpBlock) return raw(p);
      ++p;
      [[fallthrough]];
    case Operands::kBlock: {
      if (p >= end) return raw(p);
      int n = *p;
      // A count of 3 means two words of items at p[1] and p[2] and the end word at p[3]; anything
      // that does not fit this is shown raw.
      if (n < 1 || end - p < n + 1 || p[n] != -2) return raw(p);
      out += " {";
      items(p + 1, p + n, out);
      out += " }";
      return p + n + 1;
    }
  }
  return p;
}

void Printer::items(const int16_t* p, const int16_t* end, std::string& out) {
  while (p < end) {
    out += " ";
    p = item(p, end, out);
  }
}

std::string Printer::run() {
  findTargets();
  std::string out;
  char line[200];
  for (int i = 0; i < image_.symbolCount; ++i) {
    const SymbolRecord& sym = image_.symbols[i];
    // The flag is shown as area=-1 and therefore masked out of the flags printed below.
    int area = (sym.flags & kSymbolAreaAtRunTime) ? -1 : sym.area;
    std::snprintf(line, sizeof line, ".symbol %s area=%d", sym.name, area);
    out += line;
    if (sym.alias) out += std::string(" alias=") + sym.alias;
    int flags = sym.flags & ~kSymbolAreaAtRunTime;
    if (flags) out += " flags=" + std::to_string(flags);
    if (sym.extra) out += " extra=" + std::to_string(sym.extra);
    out += "\n";
  }
  for (const ProcedureRecord& p : image_.procedures) {
    std::snprintf(line, sizeof line, ".procedure %s @L%d kind=%d\n", p.name, p.entry, p.kind);
    out += line;
  }
  for (const FormImage& f : image_.forms)
    out += formListing(f, [this](const FormBlock& b) {
      std::string text;
      items(b.data(), b.data() + b.size(), text);
      // items() puts a blank before each item, so the first one is dropped.
      return text.empty() ? text : text.substr(1);
    });
  const int16_t* base = image_.code.data();
  const int16_t* end = base + image_.code.size();
  const int16_t* s = base;
  while (s < end) {
    int index = static_cast<int>(s - base);
    // The number only makes the name unique; the assembler goes by where the label stands, so
    // statements may be added ahead of it.
    if (targets_.count(index)) out += "@L" + std::to_string(index) + ":\n";
    int n = end - s >= 1 ? static_cast<uint16_t>(s[0]) : 0;
    if (n == 2 && end - s >= 2 && s[1] == -1) {
      out += "  END\n";
      s += 2;
      continue;
    }
    if (n < 2 || end - s < n || s[n - 1] != -2) {
      // Not a statement: the rest of the area word by word.
      out += " ";
      for (; s < end; ++s) out += " WORD " + std::to_string(*s);
      out += "\n";
      break;
    }
    out += " ";
    items(s + 1, s + n - 1, out);
    out += "\n";
    s += n;
  }
  return out;
}

}  // namespace

bool printListing(const std::vector<uint8_t>& program, std::string& listing, std::string* why) {
  auto image = parseProgram(program, why);
  if (!image) return false;
  char header[80];
  // The low byte comes first: bytes 0x34 0x12 print as 0x1234. They are read only after
  // parseProgram() has accepted the program.
  uint16_t kind = static_cast<uint16_t>(program[0] | (program[1] << 8));
  std::snprintf(header, sizeof header, "; quorix program listing\n.kind 0x%04X\n", kind);
  listing = header;
  if (image->headerField30) listing += ".field30 " + std::to_string(image->headerField30) + "\n";
  listing += Printer(*image).run();
  return true;
}

}  // namespace quorix
