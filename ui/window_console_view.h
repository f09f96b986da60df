// A console shown in a window: grid changes are drawn on the window's
// surface at the cell metrics' pixel positions.
#pragma once
#include "platform/messages.h"
#include "ui/console_view.h"

namespace quorix {

class WindowConsoleView : public ConsoleView {
 public:
  explicit WindowConsoleView(platform::WindowId window) : window_(window) {}
  platform::WindowId window() const { return window_; }

  void textWritten(const ConsoleRecord& record, int row, int col, const char* text, int length,
                   uint8_t attr) override;
  void lineFeed(const ConsoleRecord&) override {}
  void carriageReturn(const ConsoleRecord&) override {}
  void scrolledUp(const ConsoleRecord& record) override;
  void cleared(const ConsoleRecord& record, uint8_t attr) override;
  void cellsCleared(const ConsoleRecord& record, int row, int c1, int end, uint8_t attr) override;
  void cursorMoved(const ConsoleRecord&) override {}
  void beep() override;
  void objectDrawn(const ConsoleRecord& record, const DrawObject& object) override;
  void cellsInverted(const ConsoleRecord& record, int row, int col, int length) override;
  void cellsFramed(const ConsoleRecord& record, int row, int col, int length, bool black) override;

 private:
  platform::WindowId window_;
};

// Draws the whole window again: background, the drawing objects in list
// order, then the grid's runs (empty cells show what lies beneath).
void repaintConsole(const ConsoleRecord& record);

}  // namespace quorix
