/*
 * Reads the bytes of a report or label form file into a source struct, with the expressions still
 * uncompiled. The two entry points at the end choose the layout: a file of the exact binary size
 * with the right leading value is read at fixed offsets, and anything else is taken as text. Text
 * is first split by textLines into keys and values, which the text readers apply in file order, so
 * a column heading must come after its column. Keys that are not given leave the struct's defaults
 * in place. After a failure the struct may be partly filled.
 */
#include "compiler/form_sources.h"

#include <cctype>
#include <sstream>

namespace quorix {

namespace {

// The binary report layout: a fixed 1990-byte file (docs/form-sources.md).
constexpr size_t kFrmSize = 1990;
// The parts follow each other without gaps: 4 + 1440 = 1444, the two tables of 55 two-byte words
// end at 1554 and 1664, and 25 columns of 12 bytes end at 1964.
constexpr size_t kFrmExpressionArea = 4;
constexpr size_t kFrmExpressionAreaSize = 1440;
constexpr size_t kFrmLengths = 1444;
constexpr size_t kFrmOffsets = 1554;
constexpr int kFrmExpressions = 55;
constexpr size_t kFrmColumns = 1664;
constexpr size_t kFrmColumnSize = 12;
constexpr int kFrmColumnsMax = 25;
constexpr size_t kFrmParameters = 1964;

// The binary label layout: a fixed 1034-byte file.
constexpr size_t kLblSize = 1034;
// Six words take bytes 61 to 72, and 16 lines of 60 bytes take 73 to 1032, which leaves one byte
// of the file unread.
constexpr size_t kLblNumbers = 61;
constexpr size_t kLblLines = 73;
constexpr size_t kLblLineSize = 60;
constexpr int kLblLinesMax = 16;

// Reads a signed word, low byte first, so FF FF gives -1. There is no bounds check: both bytes
// must exist, which the file size tests of the entry points ensure.
int word(const std::string& b, size_t at) {
  return static_cast<int16_t>(static_cast<unsigned char>(b[at]) |
                              (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::string trimmed(const std::string& s) {
  size_t a = 0, e = s.size();
  while (a < e && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (e > a && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(a, e - a);
}

// Empty parts are kept as lines: "A;;B" gives three and "A;" gives two. Empty text gives none, not
// one empty line.
std::vector<std::string> splitHeading(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (;;) {
    const size_t semi = text.find(';', start);
    lines.push_back(
        text.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return lines;
}

// Expression n of the binary report: its text, empty when none.
bool frmExpression(const std::string& b, int n, std::string& out, std::string& why) {
  out.clear();
  // A number outside the table means no expression, and so does a length of zero or less; neither
  // is an error.
  if (n < 0 || n >= kFrmExpressions) return true;
  const int length = word(b, kFrmLengths + static_cast<size_t>(n) * 2);
  const int offset = word(b, kFrmOffsets + static_cast<size_t>(n) * 2);
  if (length <= 0) return true;
  // An offset of 1430 with length 20 ends at 1450, beyond the 1440 bytes, and is refused. Negative
  // values are ruled out before the casts to size_t, which would turn them into huge ones.
  if (offset < 0 ||
      static_cast<size_t>(offset) + static_cast<size_t>(length) > kFrmExpressionAreaSize) {
    why = "expression " + std::to_string(n) + " lies outside the expression area";
    return false;
  }
  out = b.substr(kFrmExpressionArea + static_cast<size_t>(offset), static_cast<size_t>(length));
  // The stored length may take in a zero byte; the text ends before the first one.
  const size_t nul = out.find('\0');
  if (nul != std::string::npos) out.resize(nul);
  return true;
}

bool readBinaryReport(const std::string& b, ReportFormSource& f, std::string& why) {
  std::string text;
  auto expression = [&](size_t at, std::string& out) {
    return frmExpression(b, word(b, at), out, why);
  };
  if (!expression(kFrmParameters, text)) return false;
  f.pageHeadings = splitHeading(text);
  if (!expression(kFrmParameters + 2, f.group) || !expression(kFrmParameters + 4, f.subgroup) ||
      !expression(kFrmParameters + 6, f.groupHeading) ||
      !expression(kFrmParameters + 8, f.subgroupHeading))
    return false;
  f.pageWidth = word(b, kFrmParameters + 10);
  f.linesPerPage = word(b, kFrmParameters + 12);
  f.leftMargin = word(b, kFrmParameters + 14);
  f.rightMargin = word(b, kFrmParameters + 16);
  const int count = word(b, kFrmParameters + 18);
  f.doubleSpacing = b[kFrmParameters + 20] == 'Y';
  f.summaryOnly = b[kFrmParameters + 21] == 'Y';
  f.ejectPerGroup = b[kFrmParameters + 22] == 'Y';
  const int eject = static_cast<unsigned char>(b[kFrmParameters + 23]);
  // 0 ejects before, 1 after and 2 both; any other value gives neither.
  f.ejectBefore = eject == 0 || eject == 2;
  f.ejectAfter = eject == 1 || eject == 2;
  // Must precede the loop, since a count above 25 would make it read past the column table.
  if (count < 0 || count > kFrmColumnsMax) {
    why = "the form says it has " + std::to_string(count) + " columns";
    return false;
  }
  for (int i = 0; i < count; ++i) {
    // With i = 1 the record starts at 1676, so the width is read there, the total mark at 1681 and
    // the expression numbers of contents and heading at 1684 and 1686.
    const size_t at = kFrmColumns + static_cast<size_t>(i) * kFrmColumnSize;
    ReportColumnSource c;
    c.width = word(b, at);
    c.totalled = b[at + 5] == 'Y';
    if (!frmExpression(b, word(b, at + 8), c.contents, why)) return false;
    if (!frmExpression(b, word(b, at + 10), text, why)) return false;
    c.headings = splitHeading(text);
    f.columns.push_back(c);
  }
  return true;
}

bool readBinaryLabel(const std::string& b, LabelFormSource& f) {
  f.lines = word(b, kLblNumbers);
  f.width = word(b, kLblNumbers + 2);
  f.leftMargin = word(b, kLblNumbers + 4);
  f.blankLines = word(b, kLblNumbers + 6);
  f.spaces = word(b, kLblNumbers + 8);
  f.across = word(b, kLblNumbers + 10);
  // c_str() ends each slot's text at its first zero byte, and an all-blank slot becomes empty
  // text. At most 16 slots are read, even when the stored height is larger.
  for (int i = 0; i < kLblLinesMax && i < f.lines; ++i)
    f.lineExpressions.push_back(
        trimmed(b.substr(kLblLines + static_cast<size_t>(i) * kLblLineSize, kLblLineSize).c_str()));
  return true;
}

// The text format: a first line naming the kind, then "key: value" lines;
// "#" starts a comment line.
struct TextLine {
  // The key is trimmed and in lower case; the value is trimmed but keeps its case.
  std::string key, value;
  int number;
};

bool textLines(const std::string& bytes, const char* kind, std::vector<TextLine>& out,
               std::string& why) {
  std::istringstream in(bytes);
  std::string line;
  int number = 0;
  bool sawKind = false;
  while (std::getline(in, line)) {
    ++number;
    const std::string t = trimmed(line);
    if (t.empty() || t[0] == '#') continue;
    std::string lower;
    for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!sawKind) {
      if (lower != kind) {
        why = std::string("the file is not a binary form and does not begin with \"") + kind + "\"";
        return false;
      }
      sawKind = true;
      continue;
    }
    // Only the first colon separates, so a value may contain more of them. Its position in t fits
    // lower too, as lowering keeps the length.
    const size_t colon = t.find(':');
    if (colon == std::string::npos) {
      why = "line " + std::to_string(number) + ": expected \"key: value\"";
      return false;
    }
    std::string key;
    for (char c : trimmed(lower.substr(0, colon))) key += c;
    out.push_back({key, trimmed(t.substr(colon + 1)), number});
  }
  if (!sawKind) {
    why = std::string("the file is empty; a form begins with \"") + kind + "\"";
    return false;
  }
  return true;
}

bool number(const TextLine& l, int& out, std::string& why) {
  const std::string& v = l.value;
  // Takes one to five digits and no sign, so "-5" and "123456" are refused and std::stoi cannot
  // overflow.
  bool ok = !v.empty() && v.size() < 6;
  for (char c : v) ok = ok && std::isdigit(static_cast<unsigned char>(c));
  if (!ok) {
    why = "line " + std::to_string(l.number) + ": " + l.key + " takes a number";
    return false;
  }
  out = std::stoi(v);
  return true;
}

bool yesNo(const TextLine& l, bool& out, std::string& why) {
  std::string v;
  for (char c : l.value) v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (v != "yes" && v != "no") {
    why = "line " + std::to_string(l.number) + ": " + l.key + " takes yes or no";
    return false;
  }
  out = v == "yes";
  return true;
}

bool unknown(const TextLine& l, std::string& why) {
  why = "line " + std::to_string(l.number) + ": unknown key \"" + l.key + "\"";
  return false;
}

bool tooMany(const TextLine& l, const char* what, std::string& why) {
  why = "line " + std::to_string(l.number) + ": more than " + what;
  return false;
}

// "width [total] expression"
bool column(const TextLine& l, ReportColumnSource& c, std::string& why) {
  std::istringstream in(l.value);
  std::string width, next;
  in >> width;
  TextLine w{l.key, width, l.number};
  if (!number(w, c.width, why)) return false;
  std::string rest;
  std::getline(in, rest);
  rest = trimmed(rest);
  std::string lower;
  for (char ch : rest.substr(0, 6))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // "10 Total price" gives width 10, the total mark and the contents "price"; in "10 totals" the
  // word is longer, so it stays part of the expression.
  if (lower == "total" || lower.rfind("total ", 0) == 0) {
    c.totalled = true;
    rest = trimmed(rest.substr(5));
  }
  c.contents = rest;
  if (c.contents.empty()) {
    why = "line " + std::to_string(l.number) + ": a column needs an expression after its width";
    return false;
  }
  return true;
}

// Repeated title and column lines add up, while for single-valued keys the last line wins. A form
// without columns passes here and is refused by checkReportForm.
bool readTextReport(const std::string& bytes, ReportFormSource& f, std::string& why) {
  std::vector<TextLine> lines;
  if (!textLines(bytes, "report form", lines, why)) return false;
  for (const TextLine& l : lines) {
    const std::string& k = l.key;
    bool ok = true;
    if (k == "title") {
      if (f.pageHeadings.size() == 4) return tooMany(l, "four title lines", why);
      f.pageHeadings.push_back(l.value);
    } else if (k == "width") {
      ok = number(l, f.pageWidth, why);
    } else if (k == "lines") {
      ok = number(l, f.linesPerPage, why);
    } else if (k == "left margin") {
      ok = number(l, f.leftMargin, why);
    } else if (k == "right margin") {
      ok = number(l, f.rightMargin, why);
    } else if (k == "double spacing") {
      ok = yesNo(l, f.doubleSpacing, why);
    } else if (k == "summary") {
      ok = yesNo(l, f.summaryOnly, why);
    } else if (k == "eject before") {
      ok = yesNo(l, f.ejectBefore, why);
    } else if (k == "eject after") {
      ok = yesNo(l, f.ejectAfter, why);
    } else if (k == "eject per group") {
      ok = yesNo(l, f.ejectPerGroup, why);
    } else if (k == "group") {
      f.group = l.value;
    } else if (k == "group heading") {
      f.groupHeading = l.value;
    } else if (k == "subgroup") {
      f.subgroup = l.value;
    } else if (k == "subgroup heading") {
      f.subgroupHeading = l.value;
    } else if (k == "column") {
      ReportColumnSource c;
      ok = column(l, c, why);
      f.columns.push_back(c);
    } else if (k == "column heading") {
      if (f.columns.empty()) {
        why = "line " + std::to_string(l.number) + ": a column heading before any column";
        return false;
      }
      if (f.columns.back().headings.size() == 4)
        return tooMany(l, "four heading lines in one column", why);
      f.columns.back().headings.push_back(l.value);
    } else {
      return unknown(l, why);
    }
    if (!ok) return false;
  }
  return true;
}

bool readTextLabel(const std::string& bytes, LabelFormSource& f, std::string& why) {
  std::vector<TextLine> lines;
  if (!textLines(bytes, "label form", lines, why)) return false;
  for (const TextLine& l : lines) {
    const std::string& k = l.key;
    bool ok = true;
    // Without this key lines stays 0, and compileLabelFormSource then takes the number of line
    // entries.
    if (k == "height") {
      ok = number(l, f.lines, why);
    } else if (k == "width") {
      ok = number(l, f.width, why);
    } else if (k == "left margin") {
      ok = number(l, f.leftMargin, why);
    } else if (k == "blank lines") {
      ok = number(l, f.blankLines, why);
    } else if (k == "spaces") {
      ok = number(l, f.spaces, why);
    } else if (k == "across") {
      ok = number(l, f.across, why);
    } else if (k == "line") {
      // An empty value is added too, because it holds the place of a blank line.
      f.lineExpressions.push_back(l.value);
    } else {
      return unknown(l, why);
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool readReportFormSource(const std::string& bytes, ReportFormSource& out, std::string& why) {
  // The size is tested first, which makes the reads at fixed offsets valid. A file that fails
  // either test goes to the text reader, so the reason reported is that reader's.
  if (bytes.size() == kFrmSize && word(bytes, 0) == 2) return readBinaryReport(bytes, out, why);
  return readTextReport(bytes, out, why);
}

bool readLabelFormSource(const std::string& bytes, LabelFormSource& out, std::string& why) {
  if (bytes.size() == kLblSize && bytes[0] == 2) return readBinaryLabel(bytes, out);
  return readTextLabel(bytes, out, why);
}

}  // namespace quorix
