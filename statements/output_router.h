// The output router: every piece of text a statement writes for the user
// goes through here to the current console window, the printer channel and
// the alternate file, as the switches say.
#pragma once
#include <cstdint>

namespace quorix {

// The alternate switch (SET ALTERNATE ON/OFF); the console switch lives
// with the console, the print and device switches with the printer channel.
extern int16_t gAlternateOn;
// SET MEMOWIDTH: the width Memo values are wrapped to by ? and LIST.
extern int16_t gMemoWidth;

// SET option numbers 2, 17, 20, 31, 32 and 35; false for other numbers.
bool applyOutputSwitchSetting(int number, int16_t value);

// What other Parts do for the output statements; each may be missing.
struct OutputHooks {
  // Draws a Picture value at the current output position (SAY, ?).
  void (*drawPicture)(const uint8_t* picture) = nullptr;
  // Clears the pending GETs (and the READ state with `readToo`).
  void (*clearGets)(bool readToo) = nullptr;
  // True while a format routine is placing GETs.
  bool (*formatRoutineActive)() = nullptr;
};
extern OutputHooks gOutputHooks;

// The router proper: the device switch sends the piece to the printer at
// (row, col) and nowhere else; otherwise the console receives it at (row,
// col), and the printer and the alternate file as a stream.
void outputAt(int row, int col, const char* text, int length, int attr);
// At the current output position in the SAY colour; empty text writes nothing.
void outputText(const char* text);
void outputTextAt(int row, int col, const char* text);
void outputTextAttr(int row, int col, const char* text, int attr);
void outputChar(char ch, int attr);
void outputSpace();
void outputSpaces(int n);
// CR and LF in the standard colour.
void outputNewline();
// The current output position: printer (device switch), console, printer
// (print switch) or the alternate file, in that order.
int outputRow();
int outputColumn();
// A number right-aligned in a field of `width`, in the standard colour.
void outputNumber(int row, int col, int width, long value);

}  // namespace quorix
