// The substring test of the string operators and AT().
#pragma once

namespace quorix {

// Position (from 1) of the first occurrence of `find` in `in`; 0 when there
// is none. An empty `find` is never found.
int findText(const char* find, const char* in);

}  // namespace quorix
