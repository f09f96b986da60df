/*
 * Keeps at most one message for each console record, in a map keyed by the record's address.
 * Showing a message removes the old one, draws the new one and stores it; repaints and dumps then
 * work from the stored copy. As the key is an address, dropMessage() has to run before a record is
 * freed, or a later record at the same address would inherit its message.
 */
#include "ui/message_line.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_view.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/gui_console_windows.h"

namespace quorix {
namespace {

std::map<const ConsoleRecord*, ShownMessage>& messages() {
  static std::map<const ConsoleRecord*, ShownMessage> all;
  return all;
}

// The cells under the message are painted without entering the grid.
void paintMessage(ConsoleRecord& record, const ShownMessage& m, bool erase) {
  if (!record.view) return;
  // Erasing clears the cells in the standard colour and not in the message's own.
  const int attr = erase ? colorSlots().colorStandard : m.attr;
  const int length = static_cast<int>(m.text.size());
  record.view->cellsCleared(record, m.row, m.col, m.col + length, static_cast<uint8_t>(attr));
  if (!erase && !batchMode())
    record.view->textWritten(record, m.row, m.col, m.text.data(), length,
                             static_cast<uint8_t>(attr));
}

}  // namespace

void showMessage(const std::string& text, int attr, int messageRow) {
  // This has to come before the title is read below: otherwise a second title message would save
  // the first one as the window's title.
  clearMessage();
  ConsoleRecord& record = currentConsole();
  ShownMessage m;
  // A copy in upper case: the caller's text stays as it was.
  m.text = text;
  // The cast to unsigned char is needed because toupper() is undefined for negative values, which
  // bytes above 127 can be.
  for (char& c : m.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int room = std::max(0, record.visibleCols - 1);
  if (static_cast<int>(m.text.size()) > room) m.text.resize(room);
  m.shown = true;
  m.attr = attr;
  if (messageRow == kMessageInTitle) {
    m.inTitle = true;
    if (!batchMode()) {
      m.savedTitle = guiWindowTitle(record).substr(0, 80);
      guiSetWindowTitle(record, m.text);
    }
  } else {
    const int last = record.visibleRows - 1;
    // With 25 visible rows, row 30 and kMessageOnLastRow both give row 24; other negative rows end
    // up at 0. In 80 columns a text of 11 characters starts at column 34.
    m.row = messageRow == kMessageOnLastRow || messageRow > last ? last : messageRow;
    m.row = std::max(0, m.row);
    m.col = std::max(0, (record.visibleCols - static_cast<int>(m.text.size())) / 2);
    paintMessage(record, m, false);
  }
  messages()[&record] = m;
}

void clearMessage() {
  ConsoleRecord& record = currentConsole();
  auto it = messages().find(&record);
  if (it == messages().end()) return;
  // A copy, because erasing the map entry destroys the message that is still needed to undo its
  // display.
  const ShownMessage m = it->second;
  messages().erase(it);
  if (m.inTitle) {
    if (!batchMode()) guiSetWindowTitle(record, m.savedTitle);
  } else {
    paintMessage(record, m, true);
  }
}

void dropMessage(const ConsoleRecord& record) { messages().erase(&record); }

void repaintMessage(ConsoleRecord& record) {
  auto it = messages().find(&record);
  // A message in the title is not part of the cells, so repainting them does not disturb it.
  if (it != messages().end() && !it->second.inTitle) paintMessage(record, it->second, false);
}

const ShownMessage* messageOf(const ConsoleRecord& record) {
  auto it = messages().find(&record);
  // The pointer holds until this record's message is removed or dropped; messages of other windows
  // do not move it.
  return it == messages().end() ? nullptr : &it->second;
}

}  // namespace quorix
