/*
 * Turns listing text into program bytes in one pass over the lines, with label uses patched at the
 * end. Each line is cut into tokens; leading label definitions are recorded, then a word starting
 * with a dot goes to directive() and anything else to statement(), and both fill the shared
 * writer_. Forms gather in form_ until .end_form hands them to the writer. Errors are added to the
 * diagnostics without stopping the pass, and the program is built only when there were none.
 */
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include "compiler/form_listing.h"
#include "compiler/form_records.h"
#include "compiler/fst_writer.h"
#include "compiler/item_table.h"
#include "compiler/listing.h"

namespace quorix {
namespace {

// One piece of a listing line. The text of a string has no quotes, and that of a label has neither
// @ nor colon; number is set for kNumber and stays 0 for the other kinds.
struct Token {
  enum Kind { kWord, kNumber, kString, kLabelRef, kLabelDef, kOpen, kClose, kEnd } kind;
  std::string text;
  double number = 0;
};

class Assembler {
 public:
  Assembler(const std::string& name, std::string& diagnostics)
      : name_(name), diagnostics_(diagnostics) {}

  bool run(const std::string& text, std::vector<uint8_t>& program);

 private:
  // A place to patch once the labels are known. at is an index into the code words for fixups_ and
  // into the writer's procedures for procedureFixups_; line lets a late error name the line of the
  // use.
  struct Fixup {
    size_t at;
    std::string label;
    int line;
  };

  void error(const std::string& message) {
    std::ostringstream s;
    s << name_ << ":" << line_ << ": error: " << message << "\n";
    diagnostics_ += s.str();
    ok_ = false;
  }
  std::vector<Token> tokenize(const std::string& line);
  void directive(const std::vector<Token>& tokens);
  // The parts of a form between .report or .label and .end_form.
  void formDirective(const std::vector<Token>& tokens);
  FormBlock formBlock(const std::vector<Token>& tokens);
  void statement(const std::vector<Token>& tokens, size_t pos);
  size_t item(const std::vector<Token>& tokens, size_t pos, std::vector<int16_t>& out);
  size_t block(const std::vector<Token>& tokens, size_t pos, std::vector<int16_t>& out);
  int16_t wordOperand(const Token& t, std::vector<int16_t>& out);
  int slotOperand(const Token& t);
  void inlineString(const std::string& s, std::vector<int16_t>& out);

  std::string name_;
  std::string& diagnostics_;
  int line_ = 0;
  bool ok_ = true;
  FstWriter writer_;
  std::map<std::string, int> labels_;
  std::vector<Fixup> fixups_;  // code words that hold a label's index
  std::vector<Fixup> procedureFixups_;
  // Statements are assembled into a buffer whose final position is known
  // only when the statement is complete.
  size_t statementBase_ = 0;
  std::optional<FormImage> form_;
};

// Commas count as blanks, and a ; outside a string ends the line. The list closes with a kEnd
// token, the mark that the loops over tokens stop at, so even an empty line gives one token.
std::vector<Token> Assembler::tokenize(const std::string& line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
      ++i;
      continue;
    }
    if (c == ';') break;
    if (c == '{') {
      out.push_back({Token::kOpen, "{"});
      ++i;
      continue;
    }
    if (c == '}') {
      out.push_back({Token::kClose, "}"});
      ++i;
      continue;
    }
    if (c == '"') {
      std::string s;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          switch (e) {
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'x': {
              // \x41 gives the letter A. Two characters are used up whatever they are, so a small
              // value needs its leading zero: \x09, not \x9.
              std::string hex = line.substr(i, 2);
              s += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
              i += 2;
              break;
            }
            // Another escaped character stands for itself, which is how a quote or a backslash
            // gets into a string.
            default: s += e;
          }
        } else {
          s += d;
        }
      }
      if (!closed) error("unterminated string");
      out.push_back({Token::kString, s});
      continue;
    }
    size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
           line[i] != ',' && line[i] != ';' && line[i] != '{' && line[i] != '}')
      ++i;
    std::string word = line.substr(start, i - start);
    // The word has at least one character here, because the cases above took the blanks, commas,
    // braces, quotes and ; that could have left it empty. @L12: defines the label L12 and @L12
    // refers to it.
    if (word[0] == '@') {
      if (word.back() == ':')
        out.push_back({Token::kLabelDef, word.substr(1, word.size() - 2)});
      else
        out.push_back({Token::kLabelRef, word.substr(1)});
    } else if (std::isdigit(static_cast<unsigned char>(word[0])) ||
               ((word[0] == '-' || word[0] == '+') && word.size() > 1)) {
      char* end = nullptr;
      // Hexadecimal goes through strtol, which takes the 0x prefix and a sign, so 0x1F is 31; the
      // rest goes through strtod, so 1.5e3 is 1500. Characters left over, as in 12ab, make the
      // number an error.
      double v = (word.find("0x") != std::string::npos || word.find("0X") != std::string::npos)
                     ? static_cast<double>(std::strtol(word.c_str(), &end, 16))
                     : std::strtod(word.c_str(), &end);
      if (end && *end) error("bad number '" + word + "'");
      out.push_back({Token::kNumber, word, v});
    } else {
      out.push_back({Token::kWord, word});
    }
  }
  out.push_back({Token::kEnd, ""});
  return out;
}

// Gives the operand's value cut to 16 bits, so 65535 is stored as -1. For a label it gives 0 and
// notes where the word will land, which holds only if the caller pushes the result next, with no
// other word in between. With statementBase_ 11 and three words in out, the place is 14.
int16_t Assembler::wordOperand(const Token& t, std::vector<int16_t>& out) {
  if (t.kind == Token::kNumber) return static_cast<int16_t>(static_cast<long>(t.number));
  if (t.kind == Token::kLabelRef) {
    fixups_.push_back({statementBase_ + out.size(), t.text, line_});
    return 0;
  }
  error("expected a number or @label, found '" + t.text + "'");
  return 0;
}

int Assembler::slotOperand(const Token& t) {
  if (t.kind == Token::kNumber) return static_cast<int>(t.number);
  // #3 means the symbol with index 3, for names that are empty or shared by several symbols. A
  // plain name gets the first symbol that bears it, and the symbol must already be declared, as
  // the lines are read in one pass.
  if (t.kind == Token::kWord && t.text[0] == '#') return std::atoi(t.text.c_str() + 1);
  if (t.kind == Token::kWord) {
    auto& symbols = writer_.symbols();
    for (size_t i = 0; i < symbols.size(); ++i)
      if (symbols[i].name == t.text) return static_cast<int>(i);
    error("unknown symbol '" + t.text + "' (declare it with .symbol)");
    return 0;
  }
  error("expected a symbol name");
  return 0;
}

// A zero byte ends the text, and a second fills the last word when needed, with the low byte of a
// word first. Both AB (two letters, the zero, one filler) and ABC (three letters, the zero) take
// two words.
void Assembler::inlineString(const std::string& s, std::vector<int16_t>& out) {
  std::vector<uint8_t> bytes(s.begin(), s.end());
  bytes.push_back(0);
  if (bytes.size() % 2) bytes.push_back(0);
  for (size_t i = 0; i < bytes.size(); i += 2)
    out.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)));
}

// "{ items }" after OP_BLOCK: the count word, the items and the end word.
size_t Assembler::block(const std::vector<Token>& t, size_t pos, std::vector<int16_t>& out) {
  if (t[pos].kind != Token::kOpen) {
    error("expected '{' to open a block");
    return pos;
  }
  ++pos;
  // The count is not known before the items are read, so its word is reserved here and filled in
  // at the end.
  size_t countAt = out.size();
  out.push_back(0);
  while (t[pos].kind != Token::kClose && t[pos].kind != Token::kEnd) pos = item(t, pos, out);
  if (t[pos].kind != Token::kClose) {
    error("block is not closed with '}'");
    return pos;
  }
  out.push_back(-2);
  // The count takes in the items and the end word but not itself: two item words leave out.size()
  // at countAt + 4, which gives 3.
  out[countAt] = static_cast<int16_t>(out.size() - countAt - 1);
  return pos + 1;
}

// Appends one item, its code and then its operands, and returns the position of the token after
// it. The item table decides what kind of operand is read. An unknown name uses up only itself, so
// its operand is then read as an item name and may bring a second message.
size_t Assembler::item(const std::vector<Token>& t, size_t pos, std::vector<int16_t>& out) {
  const Token& head = t[pos++];
  if (head.kind != Token::kWord) {
    error("expected an item name, found '" + head.text + "'");
    return pos;
  }
  // These names put a bare word into the code without a look at the item table. The printer writes
  // STMT or WORD for codes the table lacks, so such code can be read back.
  if (head.text == "STMT" || head.text == "ITEM" || head.text == "WORD") {
    out.push_back(wordOperand(t[pos], out));
    return pos + 1;
  }
  const ItemInfo* info = itemByName(head.text);
  if (!info) {
    error("unknown item '" + head.text + "'");
    return pos;
  }
  out.push_back(static_cast<int16_t>(info->code));
  switch (info->operands) {
    case Operands::kNone: return pos;
    case Operands::kWord: out.push_back(wordOperand(t[pos], out)); return pos + 1;
    case Operands::kSlot: out.push_back(static_cast<int16_t>(slotOperand(t[pos]))); return pos + 1;
    case Operands::kInlineString:
      if (t[pos].kind != Token::kString) error("expected a string");
      inlineString(t[pos].text, out);
      return pos + 1;
    case Operands::kPoolString:
      if (t[pos].kind != Token::kString) error("expected a string");
      out.push_back(static_cast<int16_t>(writer_.addString(t[pos].text)));
      return pos + 1;
    case Operands::kPoolDouble:
      if (t[pos].kind != Token::kNumber) error("expected a number");
      out.push_back(static_cast<int16_t>(writer_.addDouble(t[pos].number)));
      return pos + 1;
    case Operands::kDate: {
      // The low word goes first: 70000 is stored as 4464 and 1, since 65536 + 4464 = 70000.
      long v = static_cast<long>(t[pos].number);
      out.push_back(static_cast<int16_t>(v & 0xFFFF));
      out.push_back(static_cast<int16_t>((v >> 16) & 0xFFFF));
      return pos + 1;
    }
    case Operands::kInlineDouble: {
      if (t[pos].kind != Token::kNumber) error("expected a number");
      double v = t[pos].number;
      uint16_t words[4];
      // The eight bytes are copied in memory order, just as the printer copies them back, so both
      // sides must keep the same order.
      std::memcpy(words, &v, 8);
      for (uint16_t w : words) out.push_back(static_cast<int16_t>(w));
      return pos + 1;
    }
    case Operands::kBlock: return block(t, pos, out);
    case Operands::kBlockItem:
      // The clause item carries a whole block item: 10, count, items, -2.
      out.push_back(kOpBlock);
      return block(t, pos, out);
  }
  return pos;
}

// END is the fixed pair 2, -1. Any other statement is a count word, the items and -2, and here the
// count includes its own word, unlike the count of a block: one item without operands gives 3,
// code, -2.
void Assembler::statement(const std::vector<Token>& t, size_t pos) {
  std::vector<int16_t>& code = writer_.code();
  if (t[pos].kind == Token::kWord && t[pos].text == "END") {
    code.push_back(2);
    code.push_back(-1);
    return;
  }
  // The count word will take index code.size(), so the items start one later. This must be set
  // before the items are read, because wordOperand() adds it to a label's place within them.
  statementBase_ = code.size() + 1;
  std::vector<int16_t> items;
  while (t[pos].kind != Token::kEnd) pos = item(t, pos, items);
  items.push_back(-2);
  code.push_back(static_cast<int16_t>(items.size() + 1));
  code.insert(code.end(), items.begin(), items.end());
}

void Assembler::directive(const std::vector<Token>& t) {
  const std::string& d = t[0].text;
  // Looks for a word that starts with key= and takes the first one found. Base 0 lets the value be
  // decimal, hexadecimal with 0x, or octal with a leading 0, so 010 means 8.
  auto option = [&](const std::string& key, long fallback) -> long {
    for (size_t i = 1; t[i].kind != Token::kEnd; ++i)
      if (t[i].kind == Token::kWord && t[i].text.rfind(key + "=", 0) == 0)
        return std::strtol(t[i].text.c_str() + key.size() + 1, nullptr, 0);
    return fallback;
  };
  auto textOption = [&](const std::string& key) -> std::string {
    for (size_t i = 1; t[i].kind != Token::kEnd; ++i)
      if (t[i].kind == Token::kWord && t[i].text.rfind(key + "=", 0) == 0)
        return t[i].text.substr(key.size() + 1);
    return {};
  };
  if (d == ".kind") {
    writer_.kind = static_cast<uint16_t>(static_cast<long>(t[1].number));
  } else if (d == ".field30") {
    writer_.field30 = static_cast<uint16_t>(static_cast<long>(t[1].number));
  } else if (d == ".symbol") {
    if (t[1].kind != Token::kWord) return error(".symbol needs a name");
    FstSymbol s;
    s.name = t[1].text;
    s.area = static_cast<int16_t>(option("area", 11));
    s.flags = static_cast<uint8_t>(option("flags", 0));
    s.extra = static_cast<uint16_t>(option("extra", 0));
    s.alias = textOption("alias");
    writer_.addSymbol(s);
  } else if (d == ".procedure") {
    if (t[1].kind != Token::kWord || t[2].kind != Token::kLabelRef)
      return error(".procedure needs a name and an @label");
    FstProcedure p;
    p.name = t[1].text;
    p.kind = static_cast<uint16_t>(option("kind", 0));
    // The size before the add is the index the new procedure will have, so the fixup must be noted
    // before addProcedure().
    procedureFixups_.push_back({writer_.procedures().size(), t[2].text, line_});
    writer_.addProcedure(p);
  } else if (d == ".report" || d == ".label" || form_) {
    // While a form is open, a directive not handled above is taken as part of it, and
    // formDirective() reports those it does not know.
    formDirective(t);
  } else {
    error("unknown directive '" + d + "'");
  }
}

// Assembles the first OP_BLOCK on the line into a vector of its own instead of the program's code.
// The words start with the block's item code, followed by its count, items and end word. Options
// such as width= may stand before it, as the search passes over them.
FormBlock Assembler::formBlock(const std::vector<Token>& t) {
  for (size_t i = 1; t[i].kind != Token::kEnd; ++i)
    if (t[i].kind == Token::kWord && t[i].text == "OP_BLOCK") {
      std::vector<int16_t> words;
      item(t, i, words);
      return words;
    }
  error(t[0].text + " needs an OP_BLOCK");
  return {};
}

void Assembler::formDirective(const std::vector<Token>& t) {
  const std::string& d = t[0].text;
  // Unlike the options in directive(), these have no fallback: a missing key is an error, and 0
  // stands in for the value.
  auto option = [&](const std::string& key) -> int {
    for (size_t i = 1; t[i].kind != Token::kEnd; ++i)
      if (t[i].kind == Token::kWord && t[i].text.rfind(key + "=", 0) == 0)
        return static_cast<int>(std::strtol(t[i].text.c_str() + key.size() + 1, nullptr, 0));
    error(d + " needs " + key + "=");
    return 0;
  };
  // .title n "text", .column_heading n "text", .line n OP_BLOCK {...}
  auto place = [&](size_t most) -> size_t {
    // Listing lines count from 1 and the arrays from 0, so .title 2 fills index 1. After an error
    // the answer is 0, and .line must still test it against its list, which may be empty.
    if (t[1].kind != Token::kNumber || t[1].number < 1 || t[1].number > static_cast<double>(most)) {
      error(d + " needs a line number from 1 to " + std::to_string(most));
      return 0;
    }
    return static_cast<size_t>(t[1].number) - 1;
  };
  auto text = [&](size_t at) -> std::optional<std::string> {
    if (t[at].kind == Token::kString) return t[at].text;
    error(d + " needs a string");
    return std::nullopt;
  };
  if (d == ".report" || d == ".label") {
    if (form_) return error(d + " inside a form: .end_form is missing");
    if (t[1].kind != Token::kWord) return error(d + " needs a name");
    form_.emplace();
    form_->name = t[1].text;
    if (d == ".report") {
      form_->kind = kFormKindReport;
      ReportFormImage& r = form_->report;
      r.pageWidth = option("width");
      r.linesPerPage = option("lines");
      r.leftMargin = option("left");
      r.rightMargin = option("right");
      const int options = option("options");
      // One number packs the yes/no settings; each mask picks out one of them.
      r.ejectPerGroup = options & kListedEjectPerGroup;
      r.doubleSpacing = options & kListedDoubleSpacing;
      r.summaryOnly = options & kListedSummaryOnly;
      r.ejectBefore = options & kListedEjectBefore;
      r.ejectAfter = options & kListedEjectAfter;
    } else {
      form_->kind = kFormKindLabel;
      LabelFormImage& l = form_->label;
      l.lines = option("lines");
      l.width = option("width");
      l.leftMargin = option("left");
      l.blankLines = option("blank");
      l.spaces = option("spaces");
      l.across = option("across");
      // The slots are made up front so that .line can fill them by number, in any order. A count
      // out of range is not used as a size.
      if (l.lines >= 1 && l.lines <= kLabelLinesMax)
        l.lineExpressions.resize(static_cast<size_t>(l.lines));
    }
    return;
  }
  // For a label form this refers to a part that is not in use, so each branch below tests report
  // before touching it.
  ReportFormImage& r = form_->report;
  const bool report = form_->kind == kFormKindReport;
  if (d == ".end_form") {
    std::string why;
    // The form is checked as a whole only here, since its parts arrive on separate lines and may
    // be incomplete until then.
    const bool ok = report ? checkReportForm(r, why) : checkLabelForm(form_->label, why);
    if (!ok) {
      error("form " + form_->name + ": " + why);
    } else if (!writer_.addForm(form_->name, static_cast<uint16_t>(form_->kind),
                                report ? reportRecordBytes(r) : labelRecordBytes(form_->label))) {
      error("form " + form_->name + " does not fit in the constant pool");
    }
    // Also done after a failed check, so that the following directives are not taken for parts of
    // this form.
    form_.reset();
  } else if (report && d == ".title") {
    const size_t i = place(kFormHeadingLines);
    r.pageHeadings[i] = text(2);
  } else if (report && d == ".group") {
    r.group = formBlock(t);
  } else if (report && d == ".group_heading") {
    r.groupHeading = text(1);
  } else if (report && d == ".subgroup") {
    r.subgroup = formBlock(t);
  } else if (report && d == ".subgroup_heading") {
    r.subgroupHeading = text(1);
  } else if (report && d == ".column") {
    FormColumn c;
    c.width = option("width");
    c.totalled = option("total") != 0;
    c.contents = formBlock(t);
    r.columns.push_back(std::move(c));
  } else if (report && d == ".column_heading") {
    // A heading belongs to the column added last, so it must come after its own .column and before
    // the next one.
    if (r.columns.empty()) return error(".column_heading before any .column");
    const size_t i = place(kFormHeadingLines);
    r.columns.back().headings[i] = text(2);
  } else if (!report && d == ".line") {
    const size_t i = place(form_->label.lineExpressions.size());
    if (i < form_->label.lineExpressions.size()) form_->label.lineExpressions[i] = formBlock(t);
  } else {
    error("unknown directive '" + d + "' in a form");
  }
}

bool Assembler::run(const std::string& text, std::vector<uint8_t>& program) {
  std::istringstream in(text);
  std::string raw;
  while (std::getline(in, raw)) {
    ++line_;
    std::vector<Token> t = tokenize(raw);
    size_t pos = 0;
    while (t[pos].kind == Token::kLabelDef) {
      if (labels_.count(t[pos].text)) error("label '@" + t[pos].text + "' defined twice");
      // The label gets the index of the next code word to be written: after a single statement of
      // three words that is 3. A label alone on its line therefore names the statement that
      // follows, and several labels may share one.
      labels_[t[pos].text] = static_cast<int>(writer_.code().size());
      ++pos;
    }
    if (t[pos].kind == Token::kEnd) continue;
    if (t[pos].kind == Token::kWord && t[pos].text[0] == '.') {
      directive(std::vector<Token>(t.begin() + static_cast<long>(pos), t.end()));
      continue;
    }
    statement(t, pos);
  }
  auto resolve = [&](const Fixup& f) -> int {
    auto it = labels_.find(f.label);
    if (it != labels_.end()) return it->second;
    // Moves the line number back to the place of the use; otherwise the message would point at the
    // end of the text.
    line_ = f.line;
    error("undefined label '@" + f.label + "'");
    return 0;
  };
  if (form_) error("form " + form_->name + " has no .end_form");
  // Patching waits until the whole text is read, so that a jump forward finds its label. It also
  // runs after earlier errors, so undefined labels are reported together with them.
  for (const Fixup& f : fixups_) writer_.code()[f.at] = static_cast<int16_t>(resolve(f));
  for (const Fixup& f : procedureFixups_)
    writer_.procedures()[f.at].entry = static_cast<uint16_t>(resolve(f));
  if (!ok_) return false;
  std::string why;
  if (!writer_.build(program, &why)) {
    // A failure here belongs to no single line, so the message carries the number of the last line
    // read.
    error(why);
    return false;
  }
  return true;
}

}  // namespace

bool assembleListing(const std::string& text, const std::string& name,
                     std::vector<uint8_t>& program, std::string& diagnostics) {
  Assembler assembler(name, diagnostics);
  return assembler.run(text, program);
}

}  // namespace quorix
