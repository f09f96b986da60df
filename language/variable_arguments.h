// The arguments of built-in functions that name a variable instead of
// giving a value: the array the array functions fill or read, the
// Character variable the buffer functions read and write bytes in.
#pragma once

namespace quorix {

// True when argument `position` (from 0) of the function with this
// implementation index takes a variable. A lone variable name there is
// compiled as the variable itself (a slot reference or a variable name),
// so that an array is passed whole rather than as one element.
bool takesVariable(int implementation, int position);

}  // namespace quorix
