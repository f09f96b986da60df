// The string operators: concatenation (with the trim form) and the
// substring test.
#pragma once

namespace quorix {

// OP_CONCAT, or OP_CONCAT_TRIM with `trim`: the left text (its trailing
// blanks dropped for the trim form) followed by the right text, cut to 255
// characters.
void concatenate(bool trim);

// Position (from 1) of the first occurrence of `find` in `in`; 0 when there
// is none. An empty `find` is never found.
int findText(const char* find, const char* in);

}  // namespace quorix
