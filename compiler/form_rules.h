// REPORT FORM and LABEL FORM, with the forms they name compiled into the
// program (form_statements.cpp).
#pragma once
#include "compiler/compilation.h"

namespace quorix {

void compileReportForm(Compilation& cx, Lexer& lexer);  // after REPORT
void compileLabelForm(Compilation& cx, Lexer& lexer);   // after LABEL

}  // namespace quorix
