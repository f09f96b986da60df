// How a named console window is framed and sized: the style kind of its
// definition and the cell rectangle it was given.
#pragma once

namespace quorix {

// The BROWSE window's style kind.
constexpr int kStyleBrowse = -2;

struct WindowFrameStyle {
  bool caption = false;
  bool systemMenu = false;
  bool sizingFrame = false;
  bool border = false;
  bool dialogFrame = false;
  bool verticalScroll = false;
  bool horizontalScroll = false;
  bool visibleAtOnce = false;
};

// Unset (-1), 0 and values below -3 mean kind 3. For 1 to 3 given as a
// positive number the upper bits add a sizing frame (0x10), a system menu
// (0x20) and, for kind 1 only, scroll bars (0x40 vertical, 0x80 horizontal).
int styleKindOf(int styleSetting);
WindowFrameStyle frameOfStyle(int styleSetting);

struct FrameSizes {
  int cellWidth = 8;
  int cellHeight = 16;
  int captionHeight = 20;
  int scrollBarHeight = 16;
  int sizingFrameHeight = 4;
  int mainVisibleRows = 25;
  int mainVisibleCols = 80;
};

struct WindowGeometry {
  int rows = 0;  // what fits on the main window
  int cols = 0;
  int gridRows = 0;  // the record's grid: the rows and columns as given
  int gridCols = 0;
  int x = 0;  // outer rectangle on the screen
  int y = 0;
  int width = 0;
  int height = 0;
};

WindowGeometry windowGeometry(int top, int left, int bottom, int right, int styleSetting,
                              const FrameSizes& sizes);

}  // namespace quorix
