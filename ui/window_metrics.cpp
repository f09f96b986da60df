/*
 * Derives the main window's outer size, client size and grid from the screen and the character
 * cell. With the default screen metrics and an 8 by 16 cell, the window is 662 by 434 pixels and
 * the grid 39 rows by 101 columns.
 */
#include "ui/window_metrics.h"

#include <algorithm>

namespace quorix {

CellSize cellOfFont(int averageCharWidth, int height, int externalLeading) {
  return CellSize{averageCharWidth, height + externalLeading + 1};
}

MainWindowSize computeMainWindowSize(const ScreenMetrics& screen, CellSize& cell) {
  MainWindowSize size;
  int fullRows = screen.screenHeight / cell.height + 1;
  int fullCols = screen.screenWidth / cell.width + 1;
  int w = screen.screenWidth - 4;
  int h = screen.fullScreenHeight() - 4;
  // This changes the caller's cell. The grid rows were counted above with the old height, while
  // the window sizes below use the new one.
  if (h / cell.height < 24) --cell.height;
  w = std::min(w, 81 * cell.width + 8);
  h = std::min(h, 25 * cell.height + 8);
  h += screen.captionHeight + 2 * screen.borderHeight + 4;
  w += 2 * screen.borderWidth + 4;
  if (h > screen.screenHeight || h / cell.height < 25) h = screen.screenHeight;
  size.width = w;
  size.height = h;
  size.clientWidth = w - 2 * screen.borderWidth;
  size.clientHeight = h - screen.captionHeight - 2 * screen.borderHeight;
  size.gridRows = fullRows + 1;
  size.gridCols = fullCols;
  return size;
}

}  // namespace quorix
