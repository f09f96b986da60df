// The message line: a text shown centred on the message row of the current
// window (or as its title), outside the cell grid, and shown again by a
// repaint.
#pragma once
#include <string>

namespace quorix {

struct ConsoleRecord;

// The message row setting's title mode, and its "last visible row".
constexpr int kMessageInTitle = -1;
constexpr int kMessageOnLastRow = -2;

// Shows `text` in upper case (the caller's text is left as it is), cut to
// visibleCols - 1 characters; a message already shown is removed first.
void showMessage(const std::string& text, int attr, int messageRow);
// Removes the current window's message.
void clearMessage();

// What a window shows as its message, for repaints and screen dumps.
struct ShownMessage {
  bool shown = false;
  bool inTitle = false;
  int row = 0;
  int col = 0;
  int attr = 0;
  std::string text;
  std::string savedTitle;
};
const ShownMessage* messageOf(const ConsoleRecord& record);
// Forgets the message of a window that closes.
void dropMessage(const ConsoleRecord& record);
// Shows the window's message again (after a repaint).
void repaintMessage(ConsoleRecord& record);

}  // namespace quorix
