/*
 * Compiles the expressions of a report or label form, checks the result against the limits and
 * lays it out as record bytes. A source struct becomes an image in one of the two compile
 * functions, which end with the matching check; the byte writers then take that image. They fill a
 * fixed head and a TextArea side by side: a text or block goes into the area and its offset into
 * the head, with -1 for an absent one. A failure puts its reason in why and may leave the image
 * partly filled.
 */
#include "compiler/form_records.h"

#include <algorithm>

#include "compiler/expression_compiler.h"
#include "compiler/raised_errors.h"
#include "compiler/scope_clauses.h"
#include "core/form_layout.h"

namespace quorix {

namespace {

// Stores the low 16 bits, low byte first: 300 becomes 2C 01 and -1 becomes FF FF. The caller must
// have sized the buffer to at least at + 2 bytes.
void put16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(static_cast<unsigned>(v) >> 8);
}

// The text area of a record being built; offsets count from its start.
class TextArea {
 public:
  // Present but empty text still gets an offset and a single zero byte, which keeps it distinct
  // from absent text.
  int text(const std::optional<std::string>& s) {
    if (!s) return -1;
    const int at = static_cast<int>(bytes_.size());
    bytes_.insert(bytes_.end(), s->begin(), s->end());
    bytes_.push_back(0);
    return at;
  }
  int block(const FormBlock& words) {
    if (words.empty()) return -1;
    // Pads to an even offset so that the words start on a word boundary of the area: after the
    // text "AB" and its zero byte, 3 bytes in all, the block starts at 4.
    if (bytes_.size() % 2) bytes_.push_back(0);
    const int at = static_cast<int>(bytes_.size());
    for (int16_t w : words) {
      bytes_.push_back(static_cast<uint8_t>(w));
      bytes_.push_back(static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8));
    }
    return at;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// One expression of the form as a whole block; false with the reason. An
// empty text is no expression.
bool compileFormExpression(Compilation& cx, const std::string& text, const std::string& where,
                           FormBlock& out, std::string& why) {
  out.clear();
  if (text.empty()) return true;
  // The expression compiler reads the text of the statement it compiles:
  // for the time of the form's expression that is the expression, and its
  // messages point at the statement that names the form.
  const LogicalLine& statement = cx.line();
  // Gives each character, and the end position, the place of the statement's first one, so a
  // position taken anywhere in the expression still lands in the statement.
  const LogicalLine expression{text, std::vector<SourcePos>(text.size() + 1, statement.at(0))};
  // Puts the statement back on every way out, a thrown error included. It is declared after the
  // expression line and so runs before that line is destroyed.
  struct Restore {
    Compilation& cx;
    const LogicalLine& line;
    ~Restore() { cx.begin(line); }
  } restore{cx, statement};
  cx.begin(expression);
  Lexer lexer(expression.text);
  Code items;
  try {
    const RaisedErrorScope raised;
    compileExpression(cx, lexer, items);
    // Looks one token further, since text left over after a complete expression, as in "A B",
    // would otherwise be dropped without a message.
    cx.next(lexer, kContextFunction);
    if (!lexer.atEnd()) {
      why = where + ": unexpected " + cx.describe(lexer) + " after the expression";
      return false;
    }
  } catch (const StatementError& e) {
    why = where + ": " + e.message;
    return false;
  } catch (const RaisedError& e) {
    why = where + ": " +
          (e.description.empty() ? "the expression cannot be compiled" : e.description);
    return false;
  }
  Code block;
  appendBlock(block, items);
  out = block.words;
  return true;
}

bool refuse(std::string& why, const std::string& reason) {
  why = reason;
  return false;
}

// An empty group heading counts as none, whereas an empty title line stays, because titles are
// copied without this step.
std::optional<std::string> optionalText(const std::string& s) {
  if (s.empty()) return std::nullopt;
  return s;
}

int columnHeadingLines(const ReportFormImage& form) {
  int lines = 0;
  // The outer loop goes over line numbers, so the last hit is the deepest line used by any column:
  // headings of one and three lines give 3. A gap above that line still counts.
  for (int k = 0; k < kFormHeadingLines; ++k)
    for (const FormColumn& c : form.columns)
      if (c.headings[static_cast<size_t>(k)]) lines = k + 1;
  return lines;
}

}  // namespace

int reportHeadingLines(const ReportFormImage& form) {
  int titles = 0;
  for (const auto& h : form.pageHeadings) titles += h.has_value();
  // One title and column headings two lines deep give 2 + 1 + 1 + 2 + 2 = 8, so checkReportForm
  // asks for at least 9 lines per page.
  return 2 + titles + 1 + columnHeadingLines(form) + 2;
}

bool compileReportFormSource(Compilation& cx, const ReportFormSource& form, ReportFormImage& out,
                             std::string& why) {
  // Comes before the copy because out has a fixed number of title slots, and a heading split from
  // a binary form may have more lines than that.
  if (form.pageHeadings.size() > kFormHeadingLines)
    return refuse(why, "more than four title lines");
  for (size_t i = 0; i < form.pageHeadings.size(); ++i) out.pageHeadings[i] = form.pageHeadings[i];
  if (!compileFormExpression(cx, form.group, "the group expression", out.group, why) ||
      !compileFormExpression(cx, form.subgroup, "the subgroup expression", out.subgroup, why))
    return false;
  out.groupHeading = optionalText(form.groupHeading);
  out.subgroupHeading = optionalText(form.subgroupHeading);
  out.ejectPerGroup = form.ejectPerGroup;
  out.pageWidth = form.pageWidth;
  out.linesPerPage = form.linesPerPage;
  out.leftMargin = form.leftMargin;
  out.rightMargin = form.rightMargin;
  out.doubleSpacing = form.doubleSpacing;
  out.summaryOnly = form.summaryOnly;
  out.ejectBefore = form.ejectBefore;
  out.ejectAfter = form.ejectAfter;
  for (size_t i = 0; i < form.columns.size(); ++i) {
    const ReportColumnSource& c = form.columns[i];
    const std::string where = "column " + std::to_string(i + 1);
    if (c.headings.size() > kFormHeadingLines)
      return refuse(why, where + ": more than four heading lines");
    if (c.contents.empty()) return refuse(why, where + ": no contents expression");
    FormColumn column;
    column.width = c.width;
    column.totalled = c.totalled;
    if (!compileFormExpression(cx, c.contents, where, column.contents, why)) return false;
    for (size_t k = 0; k < c.headings.size(); ++k) column.headings[k] = c.headings[k];
    out.columns.push_back(std::move(column));
  }
  return checkReportForm(out, why);
}

bool compileLabelFormSource(Compilation& cx, const LabelFormSource& form, LabelFormImage& out,
                            std::string& why) {
  // A height of 0 means one line per expression. With height 5 and 3 expressions, the loop below
  // adds two empty blocks for the blank lines.
  out.lines = form.lines > 0 ? form.lines : static_cast<int>(form.lineExpressions.size());
  if (static_cast<int>(form.lineExpressions.size()) > kLabelLinesMax)
    return refuse(why, "more than " + std::to_string(kLabelLinesMax) + " lines per label");
  out.width = form.width;
  out.leftMargin = form.leftMargin;
  out.blankLines = form.blankLines;
  out.spaces = form.spaces;
  out.across = form.across;
  for (int i = 0; i < out.lines && i < kLabelLinesMax; ++i) {
    FormBlock b;
    const std::string text = static_cast<size_t>(i) < form.lineExpressions.size()
                                 ? form.lineExpressions[static_cast<size_t>(i)]
                                 : std::string();
    if (!compileFormExpression(cx, text, "line " + std::to_string(i + 1), b, why)) return false;
    out.lineExpressions.push_back(std::move(b));
  }
  return checkLabelForm(out, why);
}

bool checkReportForm(const ReportFormImage& form, std::string& why) {
  const int count = static_cast<int>(form.columns.size());
  if (count < 1) return refuse(why, "a report form needs at least one column");
  if (count > kReportColumnsMax)
    return refuse(why, "more than " + std::to_string(kReportColumnsMax) + " columns");
  int totalled = 0;
  for (const FormColumn& c : form.columns) totalled += c.totalled;
  if (totalled > kReportTotalsMax)
    return refuse(why, "more than " + std::to_string(kReportTotalsMax) + " totalled columns");
  if (form.pageWidth < 1 || form.pageWidth > 255) return refuse(why, "page width outside 1 to 255");
  if (form.leftMargin < 0 || form.rightMargin < 0 || form.leftMargin > 255 ||
      form.rightMargin > 255)
    return refuse(why, "margins outside 0 to 255");
  for (size_t i = 0; i < form.columns.size(); ++i) {
    const FormColumn& c = form.columns[i];
    if (c.width < 1 || c.width > 255)
      return refuse(why, "column " + std::to_string(i + 1) + ": width outside 1 to 255");
    if (c.contents.empty()) return refuse(why, "column " + std::to_string(i + 1) + ": no contents");
  }
  // The page must be longer than the heading by at least one line, so an equal count is refused as
  // well.
  const int heading = reportHeadingLines(form);
  if (form.linesPerPage <= heading)
    return refuse(why, std::to_string(form.linesPerPage) +
                           " lines per page leave no room for a record under the " +
                           std::to_string(heading) + " lines of the page heading");
  return true;
}

bool checkLabelForm(const LabelFormImage& form, std::string& why) {
  if (form.lines < 1) return refuse(why, "a label form needs at least one line");
  if (form.lines > kLabelLinesMax)
    return refuse(why, "more than " + std::to_string(kLabelLinesMax) + " lines per label");
  if (form.width < 1 || form.width > 255) return refuse(why, "label width outside 1 to 255");
  if (form.across < 1 || form.across > 16) return refuse(why, "labels across outside 1 to 16");
  if (form.leftMargin < 0 || form.leftMargin > 255 || form.blankLines < 0 ||
      form.blankLines > 255 || form.spaces < 0 || form.spaces > 255)
    return refuse(why, "margin, blank lines or spaces outside 0 to 255");
  return true;
}

// Expects a form that passed checkReportForm. The header and column records have sizes known in
// advance, so their positions are fixed before the area is filled.
std::vector<uint8_t> reportRecordBytes(const ReportFormImage& form) {
  const size_t count = form.columns.size();
  const size_t columnsAt = kReportHeaderSize;
  const size_t textAt = columnsAt + count * kColumnRecordSize;
  std::vector<uint8_t> head(textAt, 0);
  TextArea area;
  for (size_t i = 0; i < kFormHeadingLines; ++i)
    put16(head, kReportPageHeadings + 2 * i, area.text(form.pageHeadings[i]));
  put16(head, kReportGroup, area.block(form.group));
  put16(head, kReportSubgroup, area.block(form.subgroup));
  put16(head, kReportGroupHeading, area.text(form.groupHeading));
  put16(head, kReportSubgroupHeading, area.text(form.subgroupHeading));
  put16(head, kReportGroupHeading + 2, -1);
  put16(head, kReportSubgroupHeading + 2, -1);
  put16(head, kReportEjectPerGroup, form.ejectPerGroup);
  put16(head, kReportPageWidth, form.pageWidth);
  put16(head, kReportLinesPerPage, form.linesPerPage);
  put16(head, kReportLeftMargin, form.leftMargin);
  put16(head, kReportRightMargin, form.rightMargin);
  put16(head, kReportColumnCount, static_cast<int>(count));
  // These two flags are stored as the letter Y or N in a 16-bit word, unlike the eject flags,
  // which are stored as numbers.
  put16(head, kReportDoubleSpacing, form.doubleSpacing ? 'Y' : 'N');
  put16(head, kReportSummaryOnly, form.summaryOnly ? 'Y' : 'N');
  put16(head, kReportEjectBefore, form.ejectBefore);
  put16(head, kReportEjectAfter, form.ejectAfter);
  put16(head, kReportColumnRecords, static_cast<int>(columnsAt));
  put16(head, kReportTextArea, static_cast<int>(textAt));
  for (size_t i = 0; i < count; ++i) {
    const FormColumn& c = form.columns[i];
    const size_t at = columnsAt + i * kColumnRecordSize;
    put16(head, at + kColumnWidth, c.width);
    put16(head, at + kColumnTotalled, c.totalled);
    put16(head, at + kColumnContents, area.block(c.contents));
    for (size_t k = 0; k < kFormHeadingLines; ++k)
      put16(head, at + kColumnHeadings + 2 * k, area.text(c.headings[k]));
  }
  head.insert(head.end(), area.bytes().begin(), area.bytes().end());
  return head;
}

std::vector<uint8_t> labelRecordBytes(const LabelFormImage& form) {
  // The label constants count 16-bit words, so each is doubled to a byte position; the report
  // constants are byte positions already.
  std::vector<uint8_t> head(kLabelHeaderWords * 2, 0);
  put16(head, kLabelLines * 2, form.lines);
  put16(head, kLabelWidth * 2, form.width);
  put16(head, kLabelLeftMargin * 2, form.leftMargin);
  put16(head, kLabelBlankLines * 2, form.blankLines);
  put16(head, kLabelSpaces * 2, form.spaces);
  put16(head, kLabelAcross * 2, form.across);
  put16(head, kLabelExpressionArea * 2, kLabelHeaderWords * 2);
  TextArea area;
  // Fills every slot, whatever the height: a line without an expression, or beyond the last one,
  // gets -1. Left at 0, a slot would point at the first block of the area.
  for (size_t i = 0; i < kLabelLinesMax; ++i) {
    const size_t at = (kLabelLineExpressions + i) * 2;
    put16(head, at, i < form.lineExpressions.size() ? area.block(form.lineExpressions[i]) : -1);
  }
  head.insert(head.end(), area.bytes().begin(), area.bytes().end());
  return head;
}

}  // namespace quorix
