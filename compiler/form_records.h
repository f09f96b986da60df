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
#include "vm/form_image.h"

namespace quorix {

// Each returns false with the reason (an expression error names the part
// of the form it is in).
bool compileReportFormSource(Compilation& cx, const ReportFormSource& form, ReportFormImage& out,
                             std::string& why);
bool compileLabelFormSource(Compilation& cx, const LabelFormSource& form, LabelFormImage& out,
                            std::string& why);

// The limits the runtime relies on; false with the reason. The listing
// assembler checks the forms it builds with them too.
bool checkReportForm(const ReportFormImage& form, std::string& why);
bool checkLabelForm(const LabelFormImage& form, std::string& why);

// The record bytes of a checked form.
std::vector<uint8_t> reportRecordBytes(const ReportFormImage& form);
std::vector<uint8_t> labelRecordBytes(const LabelFormImage& form);

// The lines a page heading takes: page number and date, the title lines, a
// blank line, the column heading lines and two blank lines.
int reportHeadingLines(const ReportFormImage& form);

}  // namespace quorix
