/*
 * Writes the current console as text to the file named by the screenDump option, and does nothing
 * when that path is empty. formatScreenDump builds one dump from a record: a heading, the text
 * rows, the attribute rows and a closing line of objects, controls, menu bar and message.
 * writeDump numbers the dumps and opens and closes the file for each one. The shared started flag
 * makes the run's first open replace an old file and later ones append, for dumps and beeps alike.
 */
#include "ui/screen_dump.h"

#include <cstdio>
#include <map>
#include <vector>

#include "ui/code_page.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/message_line.h"
#include "ui/named_windows.h"

namespace quorix {
namespace {

struct DumpState {
  // Raised only once the file is open, so a failed open uses up no number. Beeps are not counted.
  int count = 0;
  bool started = false;  // the file was begun by this run
  std::function<std::string()> menuBar;
};

DumpState& state() {
  static DumpState instance;
  return instance;
}

const char* kindName(int kind) {
  switch (kind) {
    case kDrawBox: return "box";
    case kDrawCellLine: return "line";
    case kDrawFontText: return "text";
    case kDrawPicture: return "picture";
    case kDrawMetafile: return "metafile";
    case kDrawPixelLine: return "draw";
    case kDrawRoundRect: return "rrect";
    default: return "control";
  }
}

// Only the low byte is shown, always as two digits: 7 gives 07.
std::string hex2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value & 0xFF);
  return text;
}

std::string describeObject(const DrawObject& o) {
  std::string out = kindName(o.kind);
  // An object with a hook describes itself, and its coordinates and attribute are not added here:
  // a picture reads like "picture 10,20 64x48". Others read like "box 1,2-5,20 x1 attr 07".
  if (o.hook) return out + " " + o.hook->describe(o);
  out += " " + std::to_string(o.x1) + "," + std::to_string(o.y1);
  if (o.kind == kDrawFontText) {
    out += " font " + std::to_string(o.textFont) + " \"" + codePageToUtf8(o.text) + "\"";
    return out + " attr " + hex2(o.attr);
  }
  out += "-" + std::to_string(o.x2) + "," + std::to_string(o.y2);
  if (o.kind != kDrawPixelLine) {
    out += " x" + std::to_string(o.count);
  }
  return out + " attr " + hex2(o.attr);
}

// The visible rows that hold anything, up to the last such row.
int lastUsedRow(const ConsoleRecord& r) {
  // Stays -1 for an empty window, so that the dump has no rows. Columns scrolled out of view count
  // too, so a row that looks blank in the dump can still be the last.
  int last = -1;
  for (int row = 0; row < r.visibleRows && row <= r.rows; ++row)
    for (int col = 0; col < r.cols; ++col)
      if (r.cell(row, col)[0]) last = row;
  return last;
}

}  // namespace

std::string formatScreenDump(const ConsoleRecord& r, const std::string& name,
                             const std::string& when) {
  std::string out = "== " + when + ": window " + name + ", " + std::to_string(r.visibleRows) +
                    " x " + std::to_string(r.visibleCols) + ", cursor " +
                    std::to_string(r.cursorRow) + "," + std::to_string(r.cursorCol) + "\n";
  const int last = lastUsedRow(r);
  // Keeps the reads inside the row when the window is scrolled: 80 visible columns of 80, starting
  // at column 10, leave 70 to show.
  const int width = std::min<int>(r.visibleCols, r.cols - r.firstCol);
  // Attributes get letters in the order they first appear.
  std::map<int, char> letters;
  std::string legend;
  // Held back until all cells are read, because the legend is printed above these rows and is
  // complete only then.
  std::vector<std::string> attrRows;
  for (int row = 0; row <= last; ++row) {
    std::string text, attrs;
    for (int i = 0; i < width; ++i) {
      // The first byte is the character, with 0 for an empty cell, and the second its attribute.
      // An empty cell gives a space and a dot, and its attribute gets no letter.
      const uint8_t* cell = r.cell(row, r.firstCol + i);
      text += cell[0] ? static_cast<char>(cell[0]) : ' ';
      if (!cell[0]) {
        attrs += '.';
        continue;
      }
      auto found = letters.find(cell[1]);
      if (found == letters.end()) {
        // The letters run from A to Z and begin again at A with the 27th attribute.
        const char letter = static_cast<char>('A' + letters.size() % 26);
        found = letters.emplace(cell[1], letter).first;
        legend += std::string(legend.empty() ? "" : " ") + letter + "=" + hex2(cell[1]);
      }
      attrs += found->second;
    }
    // For a row of spaces only, the search gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased. The attribute row works the same way with dots.
    text.erase(text.find_last_not_of(' ') + 1);
    attrs.erase(attrs.find_last_not_of('.') + 1);
    char number[16];
    std::snprintf(number, sizeof number, "%2d|", row);
    out += number + codePageToUtf8(text) + "\n";
    attrRows.push_back(number + attrs);
  }
  out += "-- attributes: " + (legend.empty() ? std::string("none") : legend) + ", background " +
         hex2(r.background) + "\n";
  for (const std::string& row : attrRows) out += row + "\n";
  std::string objects, controls;
  for (const DrawObject& o : r.objects) {
    // Controls are told by their range of kinds and listed apart, each list in the order of the
    // record's objects.
    const bool control = o.kind >= kDrawFirstControl && o.kind <= kDrawLastControl;
    std::string& list = control ? controls : objects;
    list += (list.empty() ? "" : "; ") + describeObject(o);
  }
  const std::string menu = state().menuBar ? state().menuBar() : std::string();
  std::string message = "none";
  if (const ShownMessage* m = messageOf(r)) {
    message = "\"" + codePageToUtf8(m->text) + "\"";
    message += m->inTitle ? std::string(" in the title")
                          : " at " + std::to_string(m->row) + "," + std::to_string(m->col);
  }
  out += "-- objects: " + (objects.empty() ? "none" : objects) +
         " | controls: " + (controls.empty() ? "none" : controls) +
         " | menu bar: " + (menu.empty() ? "none" : menu) + " | message: " + message + "\n";
  return out;
}

namespace {

void writeDump(const char* when) {
  const std::string& path = frontendOptions().screenDump;
  if (path.empty()) return;
  DumpState& s = state();
  std::FILE* file = std::fopen(path.c_str(), s.started ? "a" : "w");
  s.started = true;
  // A dump that cannot be written is reported on stderr, and the run goes on.
  if (!file) {
    std::fprintf(stderr, "quorix: cannot write the screen dump %s\n", path.c_str());
    return;
  }
  ++s.count;
  const ConsoleRecord& record = currentConsole();
  const std::string dump = formatScreenDump(record, nameOfConsole(record),
                                            "screen " + std::to_string(s.count) + " " + when);
  std::fputs(dump.c_str(), file);
  std::fclose(file);
}

}  // namespace

void dumpScreenAtKeyWait() { writeDump("at a key wait"); }

// A beep can come before the first dump. It then begins the file itself and sets started, so that
// the dump after it appends instead of wiping it out.
void noteBeepInDump() {
  const std::string& path = frontendOptions().screenDump;
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), state().started ? "a" : "w");
  if (!file) return;
  state().started = true;
  std::fputs("== beep\n", file);
  std::fclose(file);
}
void dumpScreenAtEnd() { writeDump("at the end"); }

// Replaces any earlier describer; an empty function brings back "none".
void setMenuBarDescriber(std::function<std::string()> describe) {
  state().menuBar = std::move(describe);
}

}  // namespace quorix
