// The runs a repaint draws: per visible row, consecutive non-empty cells of
// one attribute, so that a mostly empty screen repaints with few calls.
#pragma once
#include <cstdint>
#include <vector>

namespace quorix {

struct ConsoleRecord;

struct CellRun {
  int row = 0;
  int index = 0;  // first cell within the row's scan (from firstCol)
  int length = 0;
  uint8_t attr = 0;
};

std::vector<CellRun> visibleRuns(const ConsoleRecord& record);

}  // namespace quorix
