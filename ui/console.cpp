/*
 * Builds the main console on first use and sends all text output through one shared output state
 * to whichever record is current. In batch mode the record's view is an echo onto stdout;
 * otherwise the GUI sets the record up. The writing functions hide the caret before they touch the
 * cells. At the end of a run the echo is finished, stdout flushed and the end-of-run work done
 * once.
 */
#include "ui/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/window_system.h"
#include "ui/batch_echo.h"
#include "ui/caret.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/gui_console_windows.h"
#include "ui/gui_frontend.h"
#include "ui/screen_dump.h"
#include "ui/window_metrics.h"

namespace quorix {
namespace {

struct ConsoleGlobals {
  bool made = false;
  ConsoleRecord main;
  // Not owned, and null until makeMainConsole ends. A record passed to setCurrentConsole is not
  // copied, so it must outlive its time as the current one.
  ConsoleRecord* current = nullptr;
  // Shared by all consoles: switching the current one keeps the attribute and the output switch.
  ConsoleOutput out;
  std::unique_ptr<BatchEcho> echo;
};
ConsoleGlobals gConsole;

void finishAtExit() { consoleFinishOutput(); }

void makeMainConsole() {
  // Set before the building starts, so that a call to mainConsole() from within it gets the record
  // instead of starting a second build.
  gConsole.made = true;
  // The colour slots start at the display's defaults; a program may have
  // set its colours before its first output, and those stay.
  gConsole.out.attr = static_cast<uint8_t>(colorSlots().colorStandard);
  ConsoleRecord& record = gConsole.main;
  if (batchMode()) {
    // No font to measure: a nominal cell gives batch runs a fixed geometry.
    ScreenMetrics screen;
    CellSize cell;
    MainWindowSize size = computeMainWindowSize(screen, cell);
    initConsoleRecord(record, kKindConsole, size.gridRows, size.gridCols, cell.width, cell.height,
                      colorSlots().colorStandard);
    setClientSize(record, size.clientWidth, size.clientHeight);
    gConsole.echo = std::make_unique<BatchEcho>(stdout);
    // The view is a plain pointer; gConsole.echo keeps the object alive.
    record.view = gConsole.echo.get();
    // Registered after gConsole was constructed, so it runs before gConsole is destroyed and the
    // echo still exists.
    std::atexit(finishAtExit);
  } else {
    guiCreateMainConsole(record);
  }
  gConsole.current = &record;
}

}  // namespace

ConsoleRecord& mainConsole() {
  if (!gConsole.made) makeMainConsole();
  return gConsole.main;
}

ConsoleRecord& currentConsole() {
  if (!gConsole.made) makeMainConsole();
  return *gConsole.current;
}

void setCurrentConsole(ConsoleRecord& record) {
  if (!gConsole.made) makeMainConsole();
  gConsole.current = &record;
}

void consoleSetAttribute(int attr) { gConsole.out.attr = static_cast<uint8_t>(attr); }
void consoleSetOutputSwitch(bool on) { gConsole.out.outputOn = on; }
bool consoleOutputSwitch() { return gConsole.out.outputOn; }

void consoleRunEnded() {
  // Once: an ending that clears the screen calls this before the clear,
  // and the output's finish calls it again.
  static bool ended = false;
  if (ended) return;
  ended = true;
  if (gConsole.made) dumpScreenAtEnd();
  // Before exit handlers run: the window system cannot draw after them.
  platform::saveRequestedScreenshot();
}

// May run more than once, for example from runCloseRequest and again at exit: the echo and the
// flush repeat, while consoleRunEnded guards itself. The flush follows the echo because the echo
// writes to stdout.
void consoleFinishOutput() {
  if (gConsole.echo) gConsole.echo->finish();
  std::fflush(stdout);
  consoleRunEnded();
}

void consoleWrite(const char* text, int length) {
  caretHide();
  writeText(currentConsole(), gConsole.out, text, length);
}

void consoleStream(const char* text) {
  caretHide();
  // Fetched before the attribute is set: a first use builds the console, which resets the
  // attribute to colorStandard and would undo the SAY colour.
  ConsoleRecord& record = currentConsole();
  consoleSetAttribute(colorSlots().colorSay);
  writeText(record, gConsole.out, text, static_cast<int>(std::strlen(text)));
}

void consoleSetCursor(int row, int col) { setCursor(currentConsole(), row, col); }

int consoleRow() { return currentConsole().cursorRow; }
int consoleCol() { return currentConsole().cursorCol; }

void consoleClear() {
  caretHide();
  ConsoleRecord& record = currentConsole();
  consoleSetAttribute(colorSlots().colorStandard);
  clearConsole(record, static_cast<uint8_t>(colorSlots().colorStandard));
}

void consoleWriteRun(int row, int col, const char* text, int length, int attr) {
  caretHide();
  ConsoleRecord& record = currentConsole();
  setCursor(record, row, col);
  // Nothing here restores the former attribute. As in consoleStream, it is set only after the
  // console exists.
  consoleSetAttribute(attr);
  writeRun(record, gConsole.out, text, length);
}

int consoleCellChar(int row, int col) {
  const ConsoleRecord& record = currentConsole();
  if (row < 0 || col < 0 || row > record.rows || col >= record.cols) return 0;
  return record.cell(row, col)[0];
}

int consoleVisibleRows() { return currentConsole().visibleRows; }
int consoleScreenRows() {
  const int visible = currentConsole().visibleRows;
  return visible > 0 ? visible : currentConsole().rows;
}
int consoleVisibleCols() { return currentConsole().visibleCols; }

void consoleBeep() {
  if (!batchMode())
    guiBeep();
  else
    noteBeepInDump();
}

void setMouseCursor(int shape) {
  if (!batchMode()) platform::setPointerShape(shape);
}

void consoleSetTitle(const std::string& title) {
  if (!batchMode()) guiSetWindowTitle(currentConsole(), title);
}

}  // namespace quorix
