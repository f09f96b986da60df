// Sizes of the screen, the character cell and the main console window,
// worked out as an 80 x 25 character screen needs them.
#pragma once

namespace quorix {

struct ScreenMetrics {
  int screenWidth = 800;
  int screenHeight = 600;
  int captionHeight = 20;
  int borderWidth = 1;
  int borderHeight = 1;
  // The height a maximised window's client area can use.
  int fullScreenHeight() const { return screenHeight - captionHeight; }
};

struct CellSize {
  int width = 8;
  int height = 16;
};

struct MainWindowSize {
  int width = 0;  // outer size, frame and caption included
  int height = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  int gridRows = 0;  // the grid covers the whole screen
  int gridCols = 0;
};

// The cell height is lowered by one when the usable height holds fewer
// than 24 rows of it, hence the reference.
MainWindowSize computeMainWindowSize(const ScreenMetrics& screen, CellSize& cell);

// The cell of a font: average character width; height plus external leading plus 1.
CellSize cellOfFont(int averageCharWidth, int height, int externalLeading);

}  // namespace quorix
