// The output router: every piece of text a statement writes for the user
// goes through here to the current console window, the printer channel and
// the alternate file, as the switches say.
#pragma once
#include <cstdint>

namespace quorix {

struct StatementContext;

struct OutputSettings {
  // The alternate switch (SET ALTERNATE ON/OFF); the console switch lives
  // with the console, the print and device switches with the printer
  // channel.
  int16_t alternateOn = 0;
  // SET MEMOWIDTH: the width Memo values are wrapped to by ? and LIST.
  int16_t memoWidth = 50;
};

// SET option numbers 2, 17, 20, 31, 32 and 35; false for other numbers.
bool applyOutputSwitchSetting(StatementContext& sc, int number, int16_t value);

// The router proper: the device switch sends the piece to the printer at
// (row, col) and nowhere else; otherwise the console receives it at (row,
// col), and the printer and the alternate file as a stream.
void outputAt(StatementContext& sc, int row, int col, const char* text, int length, int attr);
// At the current output position in the SAY colour; empty text writes nothing.
void outputText(StatementContext& sc, const char* text);
void outputTextAt(StatementContext& sc, int row, int col, const char* text);
void outputTextAttr(StatementContext& sc, int row, int col, const char* text, int attr);
void outputChar(StatementContext& sc, char ch, int attr);
void outputSpace(StatementContext& sc);
void outputSpaces(StatementContext& sc, int n);
// CR and LF in the standard colour.
void outputNewline(StatementContext& sc);
// The current output position: printer (device switch), console, printer
// (print switch) or the alternate file, in that order.
int outputRow(const StatementContext& sc);
int outputColumn(const StatementContext& sc);

}  // namespace quorix
