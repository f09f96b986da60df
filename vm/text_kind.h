// Classifying a text as a value type: which Character values a numeric pop
// accepts, and the type a variable takes from untyped text.
#pragma once

namespace quorix {

// 6 Logical (one of "YNTFyntf"), 7 Date (8 to 10 characters that read as a
// date in the current format), 9 Character (contains a letter), else 8.
int textKind(const char* text);

}  // namespace quorix
