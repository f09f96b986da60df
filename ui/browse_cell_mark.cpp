/*
 * Keeps a single marked cell range for the whole program, so that a repaint can frame it again.
 */
#include "ui/browse_cell_mark.h"

#include "ui/console_operations.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_view.h"

namespace quorix {
namespace {

struct MarkedCell {
  const ConsoleRecord* window = nullptr;  // none while no cell is marked
  int row = 0;
  int col = 0;
  int length = 0;
};

MarkedCell& marked() {
  static MarkedCell cell;
  return cell;
}

}  // namespace

void browseMarkCell(int row, int col, int length) {
  // This replaces an earlier mark without unframing it, so browseUnmark has to come first.
  marked() = MarkedCell{&currentConsole(), row, col, length};
  consoleFrameCells(row, col, length, true);
}

void browseUnmark() {
  MarkedCell& cell = marked();
  if (!cell.window) return;
  // consoleFrameCells is given no window, so the frame is taken off only while the marked window
  // is current.
  if (cell.window == &currentConsole()) consoleFrameCells(cell.row, cell.col, cell.length, false);
  cell = MarkedCell{};
}

void browseRepaintMark(const ConsoleRecord& record) {
  const MarkedCell& cell = marked();
  if (cell.window == &record && record.view)
    record.view->cellsFramed(record, cell.row, cell.col, cell.length, true);
}

}  // namespace quorix
