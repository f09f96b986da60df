/*
 * Turns the visible part of the grid into runs of equal attribute, row by row, so that a run never
 * crosses a row end.
 */
#include "ui/console_repaint.h"

#include <algorithm>

#include "ui/console_record.h"

namespace quorix {

std::vector<CellRun> visibleRuns(const ConsoleRecord& record) {
  std::vector<CellRun> runs;
  int rows = std::min<int>(record.visibleRows, record.rows + 1);
  int scan = std::min<int>(record.visibleCols, record.cols - record.firstCol);
  for (int row = 0; row < rows; ++row) {
    CellRun run;
    for (int i = 0; i <= scan; ++i) {
      // The step at i == scan has no cell and counts as empty, which flushes a run reaching the
      // right edge. Cells "ab", empty, "c" in one attribute give runs at index 0, length 2, and
      // index 3, length 1.
      const uint8_t* cell = i < scan ? record.cell(row, record.firstCol + i) : nullptr;
      bool empty = !cell || cell[0] == 0;
      // An empty cell ends a run, and so does a change of attribute.
      if (run.length > 0 && (empty || cell[1] != run.attr)) {
        runs.push_back(run);
        run.length = 0;
      }
      if (empty) continue;
      if (run.length == 0) {
        run.row = row;
        run.index = i;
        run.attr = cell[1];
      }
      ++run.length;
    }
  }
  return runs;
}

}  // namespace quorix
