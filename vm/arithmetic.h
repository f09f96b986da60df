// The arithmetic operators, shared by their items and the generic "+" and
// "-" that resolve to them (or to concatenation) at run time.
#pragma once

namespace quorix {

struct Runtime;

void subtractValues(Runtime& rt);  // OP_SUB
void addValues(Runtime& rt);       // OP_ADD
void addDays(Runtime& rt);         // OP_DATE_ADD
void subtractDates(Runtime& rt);   // OP_DATE_SUB
// True when "+" or "-" on the two top entries means date arithmetic.
bool dateInvolved(Runtime& rt);

// OP_CONCAT, or OP_CONCAT_TRIM with `trim`: the left text (its trailing
// blanks dropped for the trim form) followed by the right text, cut to 255
// characters.
void concatenate(Runtime& rt, bool trim);

}  // namespace quorix
