/*
 * Keeps one model of the bar in a static state and, with a display, mirrors it to the main window.
 * Showing or removing a bar changes the model first, then the platform's bar, and last the client
 * area, because the new height can only be read once the window has changed. Batch runs skip the
 * platform calls but keep the same model and also give up rows, so greying and descriptions work
 * from the same data in both.
 */
#include "ui/menu_bar.h"

#include <utility>

#include "platform/window_menu_bar.h"
#include "ui/code_page.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/message_line.h"
#include "ui/screen_dump.h"
#include "ui/window_console_view.h"
#include "ui/window_metrics.h"

namespace quorix {
namespace {

struct MenuBarState {
  bool shown = false;
  std::vector<MenuBarEntry> entries;
};

MenuBarState& state() {
  static MenuBarState instance;
  return instance;
}

// The specs carry no enabled flags; applyEnabling() sends those once the bar exists.
std::vector<platform::MenuBarEntrySpec> specsOf(const std::vector<MenuBarEntry>& entries) {
  std::vector<platform::MenuBarEntrySpec> specs;
  for (const MenuBarEntry& e : entries) {
    platform::MenuBarEntrySpec spec{codePageToUtf8(e.text), e.rightAligned, e.command, {}};
    for (const MenuBarItem& item : e.items)
      spec.items.push_back({codePageToUtf8(item.text), item.command, item.separator});
    specs.push_back(std::move(spec));
  }
  return specs;
}

// The main window's client area lost or regained the bar's height: the
// visible rows follow. A batch run has a nominal bar as high as a caption.
void clientAreaChanged(bool barShown) {
  ConsoleRecord& main = mainConsole();
  if (batchMode()) {
    // The size is computed afresh instead of being reduced from the present one, so replacing a
    // shown bar takes the caption height off only once.
    ScreenMetrics screen;
    CellSize cell;
    const MainWindowSize size = computeMainWindowSize(screen, cell);
    setClientSize(main, size.clientWidth,
                  size.clientHeight - (barShown ? screen.captionHeight : 0));
    return;
  }
  const platform::WindowId window = windowOfConsole(main);
  int width = 0, height = 0;
  platform::clientSize(window, width, height);
  setClientSize(main, width, height);
  // The message lies outside the cell grid, so it has to be drawn after the grid or the repaint
  // would cover it.
  repaintConsole(main);
  repaintMessage(main);
}

// Sends only the greyed positions, so it relies on a newly set bar starting out enabled. Item -1
// addresses the bar entry itself.
void applyEnabling() {
  const platform::WindowId window = windowOfConsole(mainConsole());
  const std::vector<MenuBarEntry>& entries = state().entries;
  for (size_t e = 0; e < entries.size(); ++e) {
    if (!entries[e].enabled) platform::setWindowMenuEnabled(window, static_cast<int>(e), -1, false);
    for (size_t i = 0; i < entries[e].items.size(); ++i)
      if (!entries[e].items[i].enabled)
        platform::setWindowMenuEnabled(window, static_cast<int>(e), static_cast<int>(i), false);
  }
}

// A menu reads like "&File: &Open 101, ---, &Quit 102 (grey)", an entry that is a command itself
// like "&Help 5". The "&" marks stay in.
std::string describeEntry(const MenuBarEntry& e) {
  std::string out = (e.rightAligned ? "right " : "") + codePageToUtf8(e.text);
  if (!e.enabled) out += " (grey)";
  if (e.items.empty()) return out + " " + std::to_string(e.command);
  out += ":";
  for (size_t i = 0; i < e.items.size(); ++i) {
    const MenuBarItem& item = e.items[i];
    out += i == 0 ? " " : ", ";
    if (item.separator) {
      out += "---";
      continue;
    }
    out += codePageToUtf8(item.text) + " " + std::to_string(item.command);
    if (!item.enabled) out += " (grey)";
  }
  return out;
}

}  // namespace

void showMenuBar(std::vector<MenuBarEntry> entries) {
  if (entries.empty()) return removeMenuBar();
  setMenuBarDescriber(describeMenuBar);
  MenuBarState& s = state();
  s.entries = std::move(entries);
  s.shown = true;
  if (!batchMode()) {
    platform::setWindowMenuBar(windowOfConsole(mainConsole()), specsOf(s.entries));
    applyEnabling();
  }
  clientAreaChanged(true);
}

void removeMenuBar() {
  MenuBarState& s = state();
  // Without a bar there is no height to give back, so the client area is left alone.
  if (!s.shown) return;
  s.shown = false;
  s.entries.clear();
  if (!batchMode()) platform::removeWindowMenuBar(windowOfConsole(mainConsole()));
  clientAreaChanged(false);
}

bool menuBarShown() { return state().shown; }

// This refers to the live list: the next showMenuBar() or removeMenuBar() changes what the caller
// sees through it.
const std::vector<MenuBarEntry>& menuBarEntries() { return state().entries; }

void setMenuBarEnabled(int entry, int item, bool enabled) {
  MenuBarState& s = state();
  if (!s.shown || entry < 0 || entry >= static_cast<int>(s.entries.size())) return;
  // An entry and its items keep separate flags. Enabling an item under a grey entry is stored, but
  // menuCommandGreyed() still reports its command as greyed until the entry is enabled too.
  MenuBarEntry& e = s.entries[entry];
  if (item < 0) {
    e.enabled = enabled;
  } else if (item < static_cast<int>(e.items.size())) {
    e.items[item].enabled = enabled;
  } else {
    return;
  }
  if (!batchMode())
    platform::setWindowMenuEnabled(windowOfConsole(mainConsole()), entry, item, enabled);
}

// The first match in bar order decides, and a command the bar does not hold counts as not greyed.
// An entry's own command matters only when it has no items. Separators are passed over because
// their command number, 0 by default, is no choice.
bool menuCommandGreyed(int command) {
  for (const MenuBarEntry& e : state().entries) {
    if (e.items.empty() && e.command == command) return !e.enabled;
    for (const MenuBarItem& item : e.items)
      if (!item.separator && item.command == command) return !e.enabled || !item.enabled;
  }
  return false;
}

std::string describeMenuBar() {
  std::string out;
  for (const MenuBarEntry& e : state().entries) out += (out.empty() ? "" : "; ") + describeEntry(e);
  return out;
}

}  // namespace quorix
