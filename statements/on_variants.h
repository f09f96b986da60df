// The variants of the ON statement (opcode 165) beyond the event routines:
// the format routine, the printer target, the message line, menus,
// controls, fonts, windows and help. Variants whose subsystem is not here
// yet take their operands and leave everything as it is.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kPictureSourceMax = 19;

// The graph area as SET GRAPHAREA gave it: cells, or pixels when `flags`
// has 0x01; all zero for the output window's client area.
struct GraphAreaSetting {
  int top = 0, left = 0, bottom = 0, right = 0;
  int flags = 0;
};

// What those variants keep for subsystems that read it later.
struct OnSettings {
  uint16_t formatRoutine = 0;                      // SET FORMAT: READ runs it; 0 none
  char pictureSource[kPictureSourceMax + 1] = {};  // picture source text
  GraphAreaSetting graphArea;
};

// Installs variants 13 to 43.
void registerOnVariants();

}  // namespace quorix
