// Display text of values: the statement's value-to-text conversion and the
// number formatting behind it.
#pragma once

namespace quorix {

// Pops one value and converts it to display text in a fixed buffer; option
// word 3 receives the value's type. Error 76 for a type without text form.
const char* valueToText();

// A Numeric in the width and decimals tracked for the statement (width 17
// and SET DECIMALS when none were tracked). out needs 201 bytes.
void numericDisplayText(double x, char* out);

}  // namespace quorix
