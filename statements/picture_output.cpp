/*
 * Places picture blocks on the console window or the printer page, turning cell positions into
 * drawing coordinates. sayPicture picks one of the two, while listPicture draws on the console and
 * may print as well, then moves past the picture. Both check the block before anything reads it.
 */
#include "statements/picture_output.h"

#include "core/picture_block.h"
#include "core/picture_required.h"
#include "statements/print_job_channel.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_operations.h"
#include "ui/console_state.h"
#include "ui/painted_objects.h"

namespace quorix {
namespace {

constexpr int kKeepPicturesSetting = 52;
constexpr int kCellMargin = 4;

uint32_t sayInk() { return foregroundRgb(static_cast<uint8_t>(colorSlots().colorSay)); }
uint32_t sayPaper() { return backgroundRgb(static_cast<uint8_t>(colorSlots().colorSay)); }

void printPicture(StatementContext& sc, const uint8_t* block) {
  printPictureBlock(*sc.printer.job, block, sc.printer.pcol * sc.printer.charWidth,
                    sc.printer.prow * sc.printer.lineHeight, sayInk(), sayPaper());
}

void drawOnConsole(StatementContext& sc, const uint8_t* block, bool usePixelRequest) {
  ConsoleRecord& record = currentConsole();
  int x = 0, y = 0;
  // The request is taken only when usePixelRequest is set, so listPicture leaves a pending one
  // alone.
  if (!(usePixelRequest && consoleTakePixelRequest(x, y))) {
    // At column 10 with cells 8 wide, x becomes 10 * 8 + 4 = 84.
    x = consoleCol() * record.cellWidth + kCellMargin;
    y = consoleRow() * record.cellHeight + kCellMargin;
  }
  drawPictureObject(record, block, x, y, settingWord(sc, kKeepPicturesSetting) != 0, sayInk(),
                    sayPaper());
}

}  // namespace

PictureCells pictureCells(const uint8_t* block) {
  const PictureHeader h = readPictureHeader(block);
  PictureCells cells;
  pictureCellSize(currentConsole(), h.width, h.height, cells.rows, cells.cols);
  return cells;
}

void sayPicture(StatementContext& sc, const uint8_t* block) {
  requireSoundPicture(block);
  // Without an open print job the picture goes to the console even when the device is the printer.
  if (printJobActive(sc) && sc.printer.deviceIsPrinter) {
    printPicture(sc, block);
    return;
  }
  drawOnConsole(sc, block, true);
}

void listPicture(StatementContext& sc, const uint8_t* block) {
  requireSoundPicture(block);
  const PictureCells cells = pictureCells(block);
  // Read before drawing, so the cursor ends on the starting row, cells.cols further right,
  // whatever drawing does to it.
  const int row = consoleRow(), col = consoleCol();
  drawOnConsole(sc, block, false);
  consoleSetCursor(row, col + cells.cols);
  if (printJobActive(sc) && sc.printer.printOn) {
    printPicture(sc, block);
    // The page column advances by the width counted in console cells, not in printer characters.
    sc.printer.pcol = static_cast<int16_t>(sc.printer.pcol + cells.cols);
  }
}

}  // namespace quorix
