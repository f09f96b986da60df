// A report or label form of the loaded program, as the loader read and
// checked it from the program's form table.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/form_layout.h"

namespace quorix {

using FormBlock = std::vector<int16_t>;  // [10][n][items][-2]; empty: none

struct FormColumn {
  int width = 0;
  bool totalled = false;
  FormBlock contents;
  std::array<std::optional<std::string>, kFormHeadingLines> headings;
};

struct ReportFormImage {
  std::array<std::optional<std::string>, kFormHeadingLines> pageHeadings;
  FormBlock group, subgroup;
  std::optional<std::string> groupHeading, subgroupHeading;
  bool ejectPerGroup = false;
  int pageWidth = 80, linesPerPage = 58, leftMargin = 0, rightMargin = 0;
  bool doubleSpacing = false, summaryOnly = false;
  bool ejectBefore = false, ejectAfter = false;
  std::vector<FormColumn> columns;
};

struct LabelFormImage {
  int lines = 0, width = 0, leftMargin = 0, blankLines = 0, spaces = 0, across = 1;
  std::vector<FormBlock> lineExpressions;  // one per line; empty block: a blank line
};

struct FormImage {
  std::string name;  // upper case
  int kind = 0;      // kFormKindReport or kFormKindLabel
  ReportFormImage report;
  LabelFormImage label;
};

// Reads the form table at pool offset `table` of `pool` (which ends with a
// guard NUL). False, with the reason, when any part lies outside the pool
// or breaks a limit.
bool parseFormTable(const std::vector<char>& pool, uint16_t table, std::vector<FormImage>& forms,
                    std::string* why);

// The form of that kind and name (upper case, blanks at the end ignored).
const FormImage* findForm(const std::vector<FormImage>& forms, const std::string& name, int kind);

}  // namespace quorix
