// The top value of the stack as PICTURE formatting needs it.
#pragma once
#include <string>

namespace quorix {

struct Runtime;

// Pops the top value and formats it through `picture` (SAY PICTURE,
// TRANSFORM). Option word 3 is left as it was.
std::string popFormattedByPicture(Runtime& rt, const char* picture);

}  // namespace quorix
