// Turns form sources into the form records of the program file
// (core/form_layout.h), compiling their expressions with the program's
// expression compiler. Forms the runtime could not print sensibly are
// refused here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "compiler/compilation.h"
#include "compiler/form_sources.h"

namespace quorix {

// Each returns false with the reason (an expression error names the part
// of the form it is in).
bool buildReportRecord(Compilation& cx, const ReportFormSource& form, std::vector<uint8_t>& out,
                       std::string& why);
bool buildLabelRecord(Compilation& cx, const LabelFormSource& form, std::vector<uint8_t>& out,
                      std::string& why);

// The lines a page heading takes: page number and date, the title lines, a
// blank line, the column heading lines and two blank lines.
int reportHeadingLines(const ReportFormSource& form);

}  // namespace quorix
