// The items of the DDE conversations: memory variables and fields found by
// name, their values as text, and text stored into them. Errors raised on
// the way (a bad name, a failing command) are caught: a partner's message
// must never unwind the program's own statement.
#pragma once
#include <functional>
#include <string>

namespace quorix {

struct Runtime;
struct VariableRecord;

// Runs `work` with raised errors caught; false when one was raised. The
// error leaves no trace in ERROR() and runs no ON ERROR routine.
bool runGuarded(Runtime& rt, const std::function<void()>& work);

// The item name as the server reads it: upper case, a work-area prefix
// ("B->") dropped, cut to 10 characters.
std::string ddeItemName(const std::string& item);

// The memory variable (area 11) or the field of `area` called `name`;
// null when there is none.
VariableRecord* findDdeItem(Runtime& rt, int area, const std::string& name);

// The value as display text; false when it has none.
bool ddeItemText(Runtime& rt, VariableRecord* var, std::string& text);

// Stores text as an assignment from text does: a memory variable takes
// it as Character, a field converts it to its type. False when storing
// failed.
bool storeDdeText(Runtime& rt, VariableRecord* var, const std::string& text);

}  // namespace quorix
