// Report and label forms as their source files give them: the binary
// ".FRM" and ".LBL" layouts of existing applications, or the text format
// for writing forms by hand (docs/form-sources.md). Expressions are still
// source text here.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct ReportColumnSource {
  int width = 10;
  bool totalled = false;
  std::string contents;
  std::vector<std::string> headings;  // at most four lines
};

struct ReportFormSource {
  std::vector<std::string> pageHeadings;  // at most four lines
  std::string group, subgroup;            // expressions; empty: none
  std::string groupHeading, subgroupHeading;
  bool ejectPerGroup = false, doubleSpacing = false, summaryOnly = false;
  bool ejectBefore = false, ejectAfter = false;
  int pageWidth = 80, linesPerPage = 58, leftMargin = 8, rightMargin = 0;
  std::vector<ReportColumnSource> columns;
};

struct LabelFormSource {
  int lines = 0;  // 0: as many as line expressions
  int width = 35, leftMargin = 0, blankLines = 1, spaces = 0, across = 1;
  std::vector<std::string> lineExpressions;  // empty text: a blank line
};

// Each returns false with the reason when the bytes are neither layout.
bool readReportFormSource(const std::string& bytes, ReportFormSource& out, std::string& why);
bool readLabelFormSource(const std::string& bytes, LabelFormSource& out, std::string& why);

}  // namespace quorix
