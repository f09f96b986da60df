/*
 * Manages the console windows beside the main one: a fixed table of named slots, and a separate
 * list of private windows. Each owns its ConsoleRecord, made by makeWindowRecord() for both kinds.
 * The order list remembers which named or main window was activated last, and closing a window
 * uses it to decide where output goes next. Private windows never enter that list, so closing one
 * returns to the window that was active before it. With a display each step also drives the real
 * window; in batch mode only the records change.
 */
#include "ui/named_windows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <utility>
#include <vector>

#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/gui_console_windows.h"
#include "ui/message_line.h"
#include "ui/window_console_view.h"
#include "ui/window_geometry.h"

namespace quorix {
namespace {

// The name and the record are set together and cleared together, so either one tells whether the
// slot is in use.
struct WindowDef {
  std::string name;  // empty: a free slot
  int top = 0, left = 0, bottom = 0, right = 0;
  std::unique_ptr<ConsoleRecord> record;
};

// Each slot stands in the order at most once, and closed slots are taken out, so every slot listed
// there has a record.
struct WindowTable {
  std::array<WindowDef, kNamedWindowSlots> defs;
  // Slots, most recently activated first; -1 stands for the main window.
  std::vector<int> order{-1};
  // The runtime's own windows (BROWSE's grid), with their titles.
  std::vector<std::pair<std::unique_ptr<ConsoleRecord>, std::string>> privates;
};

WindowTable& table() {
  static WindowTable instance;
  return instance;
}

int findSlot(const std::string& key) {
  // Free slots have empty names, so an empty key would otherwise match the first free one.
  if (key.empty()) return -1;
  for (int i = 0; i < kNamedWindowSlots; ++i)
    if (table().defs[i].name == key) return i;
  return -1;
}

// The slot must be -1 or one that holds a record; the record is not checked here.
ConsoleRecord& recordOfSlot(int slot) {
  return slot < 0 ? mainConsole() : *table().defs[slot].record;
}

void makeCurrent(int slot) {
  std::vector<int>& order = table().order;
  // The slot is removed before it goes to the front, so it is not listed twice: activating -1
  // turns {2, -1} into {-1, 2}.
  order.erase(std::remove(order.begin(), order.end(), slot), order.end());
  order.insert(order.begin(), slot);
  setCurrentConsole(recordOfSlot(slot));
}

void closeSlot(int slot) {
  WindowDef& def = table().defs[slot];
  ConsoleRecord* record = def.record.get();
  // This has to be found out before the record is freed. If another window is current, such as a
  // private one, the output stays there.
  const bool wasCurrent = record == &currentConsole();
  // The objects, the message and the real window all refer to the record, so they go before it is
  // reset.
  freeObjects(*record);
  dropMessage(*record);
  if (!batchMode()) guiDestroyConsoleWindow(*record);
  def.record.reset();
  def.name.clear();
  std::vector<int>& order = table().order;
  // The slot leaves the order before the next window is chosen. Closing slot 3 with the order {3,
  // 0, -1} gives the output to slot 0.
  order.erase(std::remove(order.begin(), order.end(), slot), order.end());
  // The window activated before it takes the output.
  if (wasCurrent) setCurrentConsole(recordOfSlot(order.empty() ? -1 : order.front()));
}

// The record of a new window and, with a display, its window.
std::unique_ptr<ConsoleRecord> makeWindowRecord(const std::string& title, int top, int left,
                                                int bottom, int right, int style) {
  // The new window takes over the main window's cell size, and its geometry is worked out against
  // the main window's visible rows and columns.
  const ConsoleRecord& main = mainConsole();
  FrameSizes sizes;
  sizes.cellWidth = main.cellWidth;
  sizes.cellHeight = main.cellHeight;
  sizes.mainVisibleRows = main.visibleRows;
  sizes.mainVisibleCols = main.visibleCols;
  if (!batchMode()) guiFrameSizes(sizes);
  const WindowGeometry g = windowGeometry(top, left, bottom, right, style, sizes);
  auto record = std::make_unique<ConsoleRecord>();
  // The grid may differ from the visible area: gridRows and gridCols size the record, while rows
  // and cols size the client area in batch mode.
  initConsoleRecord(*record, styleKindOf(style) == kStyleBrowse ? kKindBrowse : kKindConsole,
                    g.gridRows, g.gridCols, main.cellWidth, main.cellHeight,
                    colorSlots().colorStandard);
  const WindowFrameStyle frame = frameOfStyle(style);
  record->hasScrollBar[0] = frame.horizontalScroll;
  record->hasScrollBar[1] = frame.verticalScroll;
  if (batchMode()) {
    // The client area holds exactly the cells that fit.
    setClientSize(*record, g.cols * main.cellWidth + kCellMargin,
                  g.rows * main.cellHeight + kCellMargin);
    // Batch windows share the main window's view, as they have no window of their own to draw in.
    record->view = main.view;
  } else if (!guiCreateConsoleWindow(*record, title, g, frame)) {
    // The record is freed on return, and the callers have stored nothing yet, so a failure leaves
    // the table as it was.
    return nullptr;
  }
  return record;
}

}  // namespace

std::string windowKey(const std::string& name) {
  // For a name of blanks only, find_last_not_of() returns npos, and npos + 1 wraps to 0, which
  // gives an empty key. "Orders  " becomes "ORDERS"; leading blanks stay.
  std::string key = name.substr(0, name.find_last_not_of(' ') + 1);
  if (key.size() > static_cast<size_t>(kWindowNameLength)) key.resize(kWindowNameLength);
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

int defineWindow(const std::string& name, int top, int left, int bottom, int right, int style) {
  const std::string key = windowKey(name);
  if (key.empty() || key == kMainWindowName) return activateWindow(key);
  if (findSlot(key) >= 0) return activateWindow(key);
  int slot = -1;
  // The lowest free slot is taken, so a released number is used again first.
  for (int i = 0; i < kNamedWindowSlots && slot < 0; ++i)
    if (table().defs[i].name.empty()) slot = i;
  if (slot < 0) return -1;
  // The window is made before the slot is filled, so a failure leaves the slot free and the
  // current window unchanged.
  auto record = makeWindowRecord(key, top, left, bottom, right, style);
  if (!record) return -1;
  WindowDef& def = table().defs[slot];
  def.name = key;
  def.top = top, def.left = left, def.bottom = bottom, def.right = right;
  def.record = std::move(record);
  makeCurrent(slot);
  return 0;
}

int activateWindow(const std::string& name) {
  const std::string key = windowKey(name);
  if (key.empty() || key == kMainWindowName) {
    makeCurrent(-1);
    if (!batchMode()) guiFocusConsoleWindow(mainConsole());
    return 0;
  }
  const int slot = findSlot(key);
  if (slot < 0) return -1;
  makeCurrent(slot);
  // Activation by name also moves the focus; activateWindowByNumber() only redirects the output.
  if (!batchMode()) guiFocusConsoleWindow(*table().defs[slot].record);
  return 0;
}

int activateWindowByNumber(int number) {
  if (number == 0) {
    makeCurrent(-1);
    return 0;
  }
  if (number < 1 || number > kNamedWindowSlots) return -1;
  // An empty slot has no window to take the output.
  if (!table().defs[number - 1].record) return -1;
  // Numbers count from 1 and slots from 0, so number 3 is slot 2.
  makeCurrent(number - 1);
  return 0;
}

int releaseWindow(const std::string& name) {
  const int slot = findSlot(windowKey(name));
  if (slot < 0) return -1;
  closeSlot(slot);
  return 0;
}

void releaseAllWindows() {
  for (int slot = 0; slot < kNamedWindowSlots; ++slot)
    if (table().defs[slot].record) closeSlot(slot);
  // Private windows are not closed here, but the output goes to the main window even if one of
  // them was current.
  table().order.assign(1, -1);
  setCurrentConsole(mainConsole());
}

int moveWindow(const std::string& name, int y1, int x1, int y2, int x2, bool pixels) {
  const int slot = findSlot(windowKey(name));
  if (slot < 0) return -1;
  WindowDef& def = table().defs[slot];
  const bool twoPairs = y2 >= 0 && x2 >= 0;
  // Two pairs are absolute corners, so a negative first corner is ignored and still reported as
  // success. With one pair, negative values are fine: they move the window up or left.
  if (twoPairs && (y1 < 0 || x1 < 0)) return 0;
  const ConsoleRecord& main = mainConsole();
  // The display works in pixels: with cells 16 high, a move by 2 rows becomes 32.
  const int dy = pixels ? 1 : main.cellHeight;
  const int dx = pixels ? 1 : main.cellWidth;
  if (!batchMode()) {
    // The -1 values tell the display that this is a move by a distance and not a new rectangle.
    // The cell rectangle in the definition is not updated on this path.
    guiMoveConsoleWindow(*def.record, y1 * dy, x1 * dx, twoPairs ? y2 * dy : -1,
                         twoPairs ? x2 * dx : -1);
    return 0;
  }
  // Without a display the definition keeps the cell rectangle.
  if (pixels) return 0;
  // Only the stored rectangle changes; the record keeps its size. Moving a window at rows 2 to 10
  // by 3 gives rows 5 to 13.
  if (twoPairs) {
    def.top = y1, def.left = x1, def.bottom = y2, def.right = x2;
  } else {
    def.top += y1, def.bottom += y1, def.left += x1, def.right += x1;
  }
  return 0;
}

ConsoleRecord* openPrivateWindow(const std::string& title, int top, int left, int bottom, int right,
                                 int style) {
  auto record = makeWindowRecord(title, top, left, bottom, right, style);
  if (!record) return nullptr;
  // The pointer stays valid when the list grows, because the list moves the owning pointers and
  // not the records.
  ConsoleRecord* made = record.get();
  table().privates.emplace_back(std::move(record), title);
  setCurrentConsole(*made);
  if (!batchMode()) guiFocusConsoleWindow(*made);
  return made;
}

void closePrivateWindow(ConsoleRecord* record) {
  auto& privates = table().privates;
  for (auto it = privates.begin(); it != privates.end(); ++it) {
    if (it->first.get() != record) continue;
    // The record is still needed for these steps; erasing the entry destroys it.
    freeObjects(*record);
    dropMessage(*record);
    if (!batchMode()) guiDestroyConsoleWindow(*record);
    privates.erase(it);
    // The loop must stop here, since the erase has made the iterator invalid.
    break;
  }
  // The window activated last takes the output again.
  const std::vector<int>& order = table().order;
  // This also runs when the record was not in the list, so the output returns to the last
  // activated window in either case.
  setCurrentConsole(recordOfSlot(order.empty() ? -1 : order.front()));
  if (!batchMode()) guiFocusConsoleWindow(currentConsole());
}

void repaintAllWindows() {
  if (batchMode()) return;
  for (WindowDef& def : table().defs)
    if (def.record) {
      // Grid first, message second, as the message is drawn over the cells and is not stored in
      // them.
      repaintConsole(*def.record);
      repaintMessage(*def.record);
    }
  for (auto& own : table().privates) repaintConsole(*own.first);
  repaintConsole(mainConsole());
  repaintMessage(mainConsole());
}

std::string nameOfConsole(const ConsoleRecord& record) {
  // Records are matched by address. A free slot holds a null pointer and so cannot match, and a
  // record found in neither list is reported as the main window.
  for (const WindowDef& def : table().defs)
    if (def.record.get() == &record) return def.name;
  for (const auto& [own, title] : table().privates)
    if (own.get() == &record) return title;
  return kMainWindowName;
}

std::string windowName() { return nameOfConsole(currentConsole()); }

int openWindowCount() {
  int count = 0;
  // Counts named slots only; the main window and private windows are left out.
  for (const WindowDef& def : table().defs) count += def.record ? 1 : 0;
  return count;
}

}  // namespace quorix
