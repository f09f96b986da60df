// The console window statements: the clears of part of a window, boxes
// and lines, the pixel position and font slot of the next text, and
// DEFINE, ACTIVATE and RELEASE WINDOW.
#pragma once

namespace quorix {

struct Runtime;

void registerWindowStatements();
// ON variant 33: moves a named console window.
int moveWindowVariant(Runtime& rt);

}  // namespace quorix
