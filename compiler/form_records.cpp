#include "compiler/form_records.h"

#include <algorithm>

#include "compiler/expression_compiler.h"
#include "compiler/raised_errors.h"
#include "compiler/scope_clauses.h"
#include "core/form_layout.h"

namespace quorix {

namespace {

void put16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(static_cast<unsigned>(v) >> 8);
}

// The text area of a record being built; offsets count from its start.
class TextArea {
 public:
  int text(const std::string& s) {
    const int at = static_cast<int>(bytes_.size());
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    bytes_.push_back(0);
    return at;
  }
  int block(const Code& code) {
    if (bytes_.size() % 2) bytes_.push_back(0);
    const int at = static_cast<int>(bytes_.size());
    for (int16_t w : code.words) {
      bytes_.push_back(static_cast<uint8_t>(w));
      bytes_.push_back(static_cast<uint8_t>(static_cast<uint16_t>(w) >> 8));
    }
    return at;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// One expression of the form as a whole block; false with the reason.
bool compileFormExpression(Compilation& cx, const std::string& text, const std::string& where,
                           Code& out, std::string& why) {
  Lexer lexer(text);
  Code items;
  try {
    const RaisedErrorScope raised;
    compileExpression(cx, lexer, items);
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
  out = Code{};
  appendBlock(out, items);
  return true;
}

bool refuse(std::string& why, const std::string& reason) {
  why = reason;
  return false;
}

int columnHeadingLines(const ReportFormSource& form) {
  size_t lines = 0;
  for (const ReportColumnSource& c : form.columns) lines = std::max(lines, c.headings.size());
  return static_cast<int>(std::min<size_t>(lines, kFormHeadingLines));
}

}  // namespace

int reportHeadingLines(const ReportFormSource& form) {
  return 2 + static_cast<int>(form.pageHeadings.size()) + 1 + columnHeadingLines(form) + 2;
}

bool buildReportRecord(Compilation& cx, const ReportFormSource& form, std::vector<uint8_t>& out,
                       std::string& why) {
  const int count = static_cast<int>(form.columns.size());
  if (count < 1) return refuse(why, "a report form needs at least one column");
  if (count > kReportColumnsMax)
    return refuse(why, "more than " + std::to_string(kReportColumnsMax) + " columns");
  int totalled = 0;
  for (const ReportColumnSource& c : form.columns) totalled += c.totalled;
  if (totalled > kReportTotalsMax)
    return refuse(why, "more than " + std::to_string(kReportTotalsMax) + " totalled columns");
  if (form.pageHeadings.size() > kFormHeadingLines)
    return refuse(why, "more than four title lines");
  if (form.pageWidth < 1 || form.pageWidth > 255) return refuse(why, "page width outside 1 to 255");
  if (form.leftMargin < 0 || form.rightMargin < 0 || form.leftMargin > 255 ||
      form.rightMargin > 255)
    return refuse(why, "margins outside 0 to 255");
  const int heading = reportHeadingLines(form);
  if (form.linesPerPage <= heading)
    return refuse(why, std::to_string(form.linesPerPage) +
                           " lines per page leave no room for a record under the " +
                           std::to_string(heading) + " lines of the page heading");
  const size_t columnsAt = kReportHeaderSize;
  const size_t textAt = columnsAt + static_cast<size_t>(count) * kColumnRecordSize;
  std::vector<uint8_t> head(textAt, 0);
  TextArea area;
  auto optionalText = [&](size_t at, const std::string& s) {
    put16(head, at, s.empty() ? -1 : area.text(s));
  };
  auto optionalBlock = [&](size_t at, const std::string& s, const std::string& where) {
    if (s.empty()) {
      put16(head, at, -1);
      return true;
    }
    Code code;
    if (!compileFormExpression(cx, s, where, code, why)) return false;
    put16(head, at, area.block(code));
    return true;
  };
  for (size_t i = 0; i < kFormHeadingLines; ++i)
    put16(head, kReportPageHeadings + 2 * i,
          i < form.pageHeadings.size() ? area.text(form.pageHeadings[i]) : -1);
  if (!optionalBlock(kReportGroup, form.group, "the group expression") ||
      !optionalBlock(kReportSubgroup, form.subgroup, "the subgroup expression"))
    return false;
  optionalText(kReportGroupHeading, form.groupHeading);
  optionalText(kReportSubgroupHeading, form.subgroupHeading);
  put16(head, 16, -1);
  put16(head, 20, -1);
  put16(head, kReportEjectPerGroup, form.ejectPerGroup);
  put16(head, kReportPageWidth, form.pageWidth);
  put16(head, kReportLinesPerPage, form.linesPerPage);
  put16(head, kReportLeftMargin, form.leftMargin);
  put16(head, kReportRightMargin, form.rightMargin);
  put16(head, kReportColumnCount, count);
  put16(head, kReportDoubleSpacing, form.doubleSpacing ? 'Y' : 'N');
  put16(head, kReportSummaryOnly, form.summaryOnly ? 'Y' : 'N');
  put16(head, kReportEjectBefore, form.ejectBefore);
  put16(head, kReportEjectAfter, form.ejectAfter);
  put16(head, kReportColumnRecords, static_cast<int>(columnsAt));
  put16(head, kReportTextArea, static_cast<int>(textAt));
  for (int i = 0; i < count; ++i) {
    const ReportColumnSource& c = form.columns[static_cast<size_t>(i)];
    const size_t at = columnsAt + static_cast<size_t>(i) * kColumnRecordSize;
    const std::string where = "column " + std::to_string(i + 1);
    if (c.width < 1 || c.width > 255) return refuse(why, where + ": width outside 1 to 255");
    if (c.headings.size() > kFormHeadingLines)
      return refuse(why, where + ": more than four heading lines");
    put16(head, at + kColumnWidth, c.width);
    put16(head, at + kColumnTotalled, c.totalled);
    if (c.contents.empty()) return refuse(why, where + ": no contents expression");
    Code code;
    if (!compileFormExpression(cx, c.contents, where, code, why)) return false;
    put16(head, at + kColumnContents, area.block(code));
    for (size_t k = 0; k < kFormHeadingLines; ++k)
      put16(head, at + kColumnHeadings + 2 * k,
            k < c.headings.size() ? area.text(c.headings[k]) : -1);
  }
  out = head;
  out.insert(out.end(), area.bytes().begin(), area.bytes().end());
  return true;
}

bool buildLabelRecord(Compilation& cx, const LabelFormSource& form, std::vector<uint8_t>& out,
                      std::string& why) {
  const int lines = form.lines > 0 ? form.lines : static_cast<int>(form.lineExpressions.size());
  if (lines < 1) return refuse(why, "a label form needs at least one line");
  if (lines > kLabelLinesMax || static_cast<int>(form.lineExpressions.size()) > kLabelLinesMax)
    return refuse(why, "more than " + std::to_string(kLabelLinesMax) + " lines per label");
  if (form.width < 1 || form.width > 255) return refuse(why, "label width outside 1 to 255");
  if (form.across < 1 || form.across > 16) return refuse(why, "labels across outside 1 to 16");
  if (form.leftMargin < 0 || form.leftMargin > 255 || form.blankLines < 0 ||
      form.blankLines > 255 || form.spaces < 0 || form.spaces > 255)
    return refuse(why, "margin, blank lines or spaces outside 0 to 255");
  std::vector<uint8_t> head(kLabelHeaderWords * 2, 0);
  put16(head, kLabelLines * 2, lines);
  put16(head, kLabelWidth * 2, form.width);
  put16(head, kLabelLeftMargin * 2, form.leftMargin);
  put16(head, kLabelBlankLines * 2, form.blankLines);
  put16(head, kLabelSpaces * 2, form.spaces);
  put16(head, kLabelAcross * 2, form.across);
  put16(head, kLabelExpressionArea * 2, kLabelHeaderWords * 2);
  TextArea area;
  for (int i = 0; i < kLabelLinesMax; ++i) {
    const size_t at = static_cast<size_t>(kLabelLineExpressions + i) * 2;
    const std::string text = i < static_cast<int>(form.lineExpressions.size())
                                 ? form.lineExpressions[static_cast<size_t>(i)]
                                 : "";
    if (text.empty()) {
      put16(head, at, -1);
      continue;
    }
    Code code;
    if (!compileFormExpression(cx, text, "line " + std::to_string(i + 1), code, why)) return false;
    put16(head, at, area.block(code));
  }
  out = head;
  out.insert(out.end(), area.bytes().begin(), area.bytes().end());
  return true;
}

}  // namespace quorix
