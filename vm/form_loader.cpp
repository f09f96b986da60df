/*
 * Turns the form table in the program's pool into FormImage records, and looks forms up by kind
 * and name. parseFormTable walks the table entries and wraps each form's bytes in a FormBytes
 * window, which readReport or readLabel then decodes through Reader. Reads are checked against the
 * window, and the first failure ends the whole parse with false and a reason. Texts and blocks are
 * copied out, so the finished images don't depend on the pool.
 */
#include <cctype>
#include <cstring>

#include "core/instruction_set.h"
#include "vm/form_image.h"

namespace quorix {

namespace {

// Bounds-checked reads of one form record inside the pool.
class FormBytes {
 public:
  FormBytes(const std::vector<char>& pool, size_t at, size_t length)
      : pool_(pool), at_(at), length_(length) {}

  // Words are stored low byte first and are sign-extended, so FF FF reads as -1, the mark for an
  // absent text or block.
  bool word(size_t pos, int& out) const {
    if (pos + 2 > length_) return false;
    const auto* b = reinterpret_cast<const unsigned char*>(pool_.data() + at_ + pos);
    out = static_cast<int16_t>(b[0] | (b[1] << 8));
    return true;
  }
  // A NUL-terminated text at `pos`; the NUL must lie inside the record.
  bool text(size_t pos, std::string& out) const {
    if (pos >= length_) return false;
    const char* p = pool_.data() + at_ + pos;
    const void* nul = std::memchr(p, 0, length_ - pos);
    if (!nul) return false;
    out.assign(p, static_cast<const char*>(nul));
    return true;
  }
  // A whole expression block at `pos`.
  bool block(size_t pos, FormBlock& out) const {
    int head = 0, count = 0;
    // The position must be even within the record, and a count below 1 would leave no room for the
    // end word.
    if (pos % 2 || !word(pos, head) || head != kOpBlock || !word(pos + 2, count) || count < 1)
      return false;
    // The count includes the end word but not the two leading words: [10][3][a][b][-2] has count 3
    // and takes 5 words, or 10 bytes.
    const size_t words = static_cast<size_t>(count) + 2;
    if (pos + words * 2 > length_) return false;
    out.resize(words);
    std::memcpy(out.data(), pool_.data() + at_ + pos, words * 2);
    return out.back() == -2;
  }

 private:
  const std::vector<char>& pool_;
  size_t at_, length_;
};

// Decodes fields that may hold offsets. The position of a field counts from the record start; only
// the offset stored there is moved by `area`. With area 40, a stored 6 points at record byte 46.
struct Reader {
  const FormBytes& bytes;
  int area;  // where offsets count from
  std::string* why;

  // Returns false in every case, so a caller can report the reason and fail in one statement;
  // `why` may be null.
  bool failed(const char* reason) const {
    if (why) *why = reason;
    return false;
  }
  bool word(int pos, int& out) const {
    return bytes.word(static_cast<size_t>(pos), out) || failed("form record is short");
  }
  // An offset of -1 succeeds and leaves `out` untouched, so an absent heading stays nullopt. Other
  // negative offsets fail before the cast to size_t could turn them into huge positions.
  bool optionalText(int pos, std::optional<std::string>& out) const {
    int offset = 0;
    if (!word(pos, offset)) return false;
    if (offset == -1) return true;
    std::string s;
    if (offset < 0 || !bytes.text(static_cast<size_t>(area + offset), s))
      return failed("form text outside its record");
    out = s;
    return true;
  }
  // As with texts, -1 succeeds and leaves the block empty, which callers take as no expression.
  bool optionalBlock(int pos, FormBlock& out) const {
    int offset = 0;
    if (!word(pos, offset)) return false;
    if (offset == -1) return true;
    if (offset < 0 || !bytes.block(static_cast<size_t>(area + offset), out))
      return failed("form expression outside its record or damaged");
    return true;
  }
};

bool readReport(const FormBytes& bytes, ReportFormImage& r, std::string* why) {
  Reader head{bytes, 0, why};
  int textArea = 0, columnsAt = 0, count = 0;
  if (!head.word(kReportTextArea, textArea) || !head.word(kReportColumnRecords, columnsAt) ||
      !head.word(kReportColumnCount, count))
    return false;
  // Both areas are added to later positions, so negative values are refused before either is used.
  if (textArea < 0 || columnsAt < 0) return head.failed("form areas outside the record");
  if (count < 0 || count > kReportColumnsMax) return head.failed("form has too many columns");
  Reader in{bytes, textArea, why};
  for (int i = 0; i < kFormHeadingLines; ++i)
    if (!in.optionalText(kReportPageHeadings + 2 * i, r.pageHeadings[static_cast<size_t>(i)]))
      return false;
  // The values in v follow the order of positions; the two lists and the assignments below must
  // change together.
  int v[9] = {};
  const int positions[9] = {kReportEjectPerGroup, kReportPageWidth,   kReportLinesPerPage,
                            kReportLeftMargin,    kReportRightMargin, kReportDoubleSpacing,
                            kReportSummaryOnly,   kReportEjectBefore, kReportEjectAfter};
  for (int i = 0; i < 9; ++i)
    if (!in.word(positions[i], v[i])) return false;
  if (!in.optionalBlock(kReportGroup, r.group) || !in.optionalBlock(kReportSubgroup, r.subgroup) ||
      !in.optionalText(kReportGroupHeading, r.groupHeading) ||
      !in.optionalText(kReportSubgroupHeading, r.subgroupHeading))
    return false;
  r.ejectPerGroup = v[0] != 0;
  r.pageWidth = v[1];
  r.linesPerPage = v[2];
  r.leftMargin = v[3];
  r.rightMargin = v[4];
  // Only the low byte is compared, so a word whose first byte is 'Y' means yes whatever its second
  // byte holds.
  r.doubleSpacing = (v[5] & 0xFF) == 'Y';
  r.summaryOnly = (v[6] & 0xFF) == 'Y';
  r.ejectBefore = v[7] != 0;
  r.ejectAfter = v[8] != 0;
  if (r.pageWidth < 1 || r.pageWidth > 255 || r.leftMargin < 0 || r.rightMargin < 0)
    return head.failed("form page geometry out of range");
  int totalled = 0;
  for (int i = 0; i < count; ++i) {
    FormColumn c;
    const int at = columnsAt + i * kColumnRecordSize;
    int width = 0, totals = 0;
    if (!head.word(at + kColumnWidth, width) || !head.word(at + kColumnTotalled, totals))
      return false;
    if (width < 1 || width > 255) return head.failed("form column width out of range");
    c.width = width;
    c.totalled = totals != 0;
    totalled += c.totalled;
    // Column offsets count from the text area like the others; every
    // column has contents.
    int contents = 0;
    // optionalBlock would accept -1 as a missing block, so the raw word is read first to refuse a
    // column without contents.
    if (!in.word(at + kColumnContents, contents)) return false;
    if (contents == -1 || !in.optionalBlock(at + kColumnContents, c.contents)) {
      return head.failed("form expression outside its record or damaged");
    }
    for (int k = 0; k < kFormHeadingLines; ++k)
      if (!in.optionalText(at + kColumnHeadings + 2 * k, c.headings[static_cast<size_t>(k)]))
        return false;
    r.columns.push_back(std::move(c));
  }
  // Columns are counted as they are read, so this limit can only be tested after the loop.
  if (totalled > kReportTotalsMax) return head.failed("form totals more than ten columns");
  return true;
}

bool readLabel(const FormBytes& bytes, LabelFormImage& l, std::string* why) {
  Reader head{bytes, 0, why};
  int v[7] = {};
  // Label positions are word indexes, hence the doubling to bytes; the six geometry fields lie in
  // consecutive words from kLabelLines.
  for (int i = 0; i < 6; ++i)
    if (!head.word((kLabelLines + i) * 2, v[i])) return false;
  if (!head.word(kLabelExpressionArea * 2, v[6])) return false;
  l.lines = v[0];
  l.width = v[1];
  l.leftMargin = v[2];
  l.blankLines = v[3];
  l.spaces = v[4];
  l.across = v[5];
  // The line count also bounds the loop below, so it is checked before any expression is read.
  if (l.lines < 1 || l.lines > kLabelLinesMax) return head.failed("label form lines out of range");
  if (l.width < 1 || l.width > 255 || l.leftMargin < 0 || l.leftMargin > 255 || l.blankLines < 0 ||
      l.blankLines > 255 || l.spaces < 0 || l.spaces > 255 || l.across < 1 || l.across > 16)
    return head.failed("label form geometry out of range");
  if (v[6] < 0) return head.failed("form areas outside the record");
  Reader in{bytes, v[6], why};
  for (int i = 0; i < l.lines; ++i) {
    FormBlock b;
    if (!in.optionalBlock((kLabelLineExpressions + i) * 2, b)) return false;
    // Absent expressions are pushed as empty blocks too, which keeps index i equal to the label
    // line.
    l.lineExpressions.push_back(std::move(b));
  }
  return true;
}

// Both stored names and search names pass through here, so "Sales  " and "SALES" compare equal.
// The unsigned char cast is needed because toupper is undefined for negative char values.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

bool parseFormTable(const std::vector<char>& pool, uint16_t table, std::vector<FormImage>& forms,
                    std::string* why) {
  // Old forms are dropped first, and offset 0 then means a program without forms, which is a
  // success. After a failure the vector still holds the forms read before the bad one.
  forms.clear();
  if (table == 0) return true;
  // The pool holds a guard NUL at its end, which no record may use.
  const size_t size = pool.size() - 1;
  const FormBytes all(pool, 0, size);
  Reader top{all, 0, why};
  int count = 0;
  if (!all.word(table, count) || count < 0) return top.failed("form table outside the pool");
  for (int i = 0; i < count; ++i) {
    // An entry gives the name offset, kind, record offset and record length, in that order;
    // entries start right after the count word.
    int e[kFormTableEntryWords] = {};
    for (int k = 0; k < kFormTableEntryWords; ++k)
      if (!all.word(table + 2u + static_cast<size_t>(i * kFormTableEntryWords + k) * 2, e[k]))
        return top.failed("form table outside the pool");
    // Pool offsets and lengths are unsigned, but word() sign-extends: 0x9000 arrives as -28672,
    // and the cast restores 36864.
    const size_t nameAt = static_cast<uint16_t>(e[0]);
    const size_t at = static_cast<uint16_t>(e[2]);
    const size_t length = static_cast<uint16_t>(e[3]);
    FormImage f;
    if (!all.text(nameAt, f.name)) return top.failed("form name outside the pool");
    f.name = upper(f.name);
    f.kind = e[1];
    // Testing `at` first keeps the subtraction from wrapping below zero.
    if (at > size || size - at < length) return top.failed("form record outside the pool");
    const FormBytes bytes(pool, at, length);
    if (f.kind == kFormKindReport) {
      if (!readReport(bytes, f.report, why)) return false;
    } else if (f.kind == kFormKindLabel) {
      if (!readLabel(bytes, f.label, why)) return false;
    } else {
      return top.failed("form of an unknown kind");
    }
    forms.push_back(std::move(f));
  }
  return true;
}

// The first match wins if names repeat. The pointer refers into `forms` and is valid only while
// that vector is left unchanged; null means no such form.
const FormImage* findForm(const std::vector<FormImage>& forms, const std::string& name, int kind) {
  const std::string key = upper(name);
  for (const FormImage& f : forms)
    if (f.kind == kind && f.name == key) return &f;
  return nullptr;
}

}  // namespace quorix
