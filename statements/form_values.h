// The values REPORT FORM and LABEL FORM print: one form expression run on
// the current record and its result as text.
#pragma once
#include <string>

#include "vm/form_image.h"

namespace quorix {

struct Runtime;

struct FormValue {
  int type = 0;  // core/value_type.h
  double number = 0;
  int decimals = 0;  // of a Numeric: tracked by the expression, else SET DECIMALS
  std::string text;  // every type but Numeric, as display text (a Memo as it is)
};

FormValue evaluateFormValue(Runtime& rt, const FormBlock& block);

// A group value or label line: numbers with SET DECIMALS, the others as
// their display text.
std::string formValueText(Runtime& rt, const FormBlock& block);

// `text` cut to `width` or padded with blanks to it.
std::string fitted(const std::string& text, int width);

}  // namespace quorix
