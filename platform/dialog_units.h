// Dialog units to pixels, from the dialog font's base units (a quarter of
// the average character width, an eighth of the character height).
#pragma once

namespace quorix::platform {

int dialogUnitsX(int units);
int dialogUnitsY(int units);

}  // namespace quorix::platform
