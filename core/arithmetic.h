// The arithmetic operators, shared by their items and the generic "+" and
// "-" that resolve to them at run time.
#pragma once

namespace quorix {

void subtractValues();    // OP_SUB
void addValues();         // OP_ADD
void addDays();           // OP_DATE_ADD
void subtractDates();     // OP_DATE_SUB
// True when "+" or "-" on the two top entries means date arithmetic.
bool dateInvolved();

}  // namespace quorix
