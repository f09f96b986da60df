// SET COLOR: the colour slots from option words 1 to 3, or from a colour
// text in text register 2.
#pragma once

namespace quorix {

struct Runtime;

// The SET COLOR action on the statement's option words: (1, 0, 0) derives
// the display's default colours again; option word 1 = -2 reads the colour
// text of text register 2 first (error 104 when it is malformed). A colour
// of -1 leaves its slots as they are.
void setColors(Runtime& rt);

}  // namespace quorix
