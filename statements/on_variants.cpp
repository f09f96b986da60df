#include "statements/on_variants.h"

#include <cctype>
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/statement_options.h"
#include "db/work_area.h"
#include "statements/light_bar_menu.h"
#include "statements/menu_statements.h"
#include "statements/push_button_statements.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "statements/statement_support.h"
#include "statements/window_statements.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/font_slots.h"
#include "ui/help_viewer.h"
#include "ui/keyboard.h"
#include "ui/keyboard_queue.h"
#include "ui/message_line.h"
#include "ui/named_windows.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"

namespace quorix {
namespace {

constexpr int kMessageRowSetting = 42;

void popAny(Runtime& rt) { popEntry(rt.stack); }

const char* popText(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

int noEffect(Runtime&) { return 0; }

// Variant 13: the routine operand is taken and nothing is done with it.
int ignoreRoutine(Runtime& rt) {
  popOnInteger(rt);
  return 0;
}

// Variant 14, SET FORMAT: the routine READ runs when no GET is pending,
// and the one the record editor runs for the table of the clause area.
int setFormatRoutine(Runtime& rt) {
  const auto routine = static_cast<uint16_t>(popOnInteger(rt));
  statementContext(rt).on.formatRoutine = routine;
  if (WorkArea* w = workArea(rt.database, rt.regs.clauseArea)) w->formatRoutine = routine;
  return 0;
}

int closeAlternate(Runtime& rt) {
  alternateClose(statementContext(rt).alternate);
  return 0;
}

int closePrinter(Runtime& rt) {
  printerClose(statementContext(rt));
  return 0;
}

// Variants 19 and 39 are not part of this runtime; a variable reference
// comes with them unless option word 2 is 1 or 2.
int unsupportedWithReference(Runtime& rt) {
  if (rt.regs.option2 != 1 && rt.regs.option2 != 2) popAny(rt);
  raiseError(kErrVariantOrLayoutNotSupported);
}

// Variant 41: a text, then error 120.
int unsupportedWithText(Runtime& rt) {
  popText(rt);
  raiseError(kErrVariantOrLayoutNotSupported);
}

// Variant 20, SET MESSAGE TO: a text for the message line, or a number for
// the row it is shown on; without an operand the message is removed.
int setMessage(Runtime& rt) {
  if (rt.regs.option2 == 0) {
    clearMessage();
    return 0;
  }
  if (peekEntry(rt.stack).type == kTypeCharacter) {
    const std::string text = popText(rt);
    showMessage(text, colorSlots().colorSay, settingWord(statementContext(rt), kMessageRowSetting));
    return 0;
  }
  setSettingWord(rt, kMessageRowSetting, static_cast<int16_t>(popInteger32(rt)));
  return 0;
}

// Variant 21, SET PRINTER TO: the printer target's name.
int setPrinterTarget(Runtime& rt) {
  printerSetTarget(statementContext(rt), popText(rt));
  return 0;
}

// Variant 23: a new alias for the clause area's table.
int setAlias(Runtime& rt) {
  const char* text = popText(rt);
  WorkArea& w = clauseTable(rt);
  size_t n = 0;
  for (; n < static_cast<size_t>(kAliasMax) && text[n]; ++n)
    w.alias[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[n])));
  w.alias[n] = 0;
  return 0;
}

// Variant 28: the graph area, four numbers unless they are all 0.
int setGraphArea(Runtime& rt) {
  GraphAreaSetting area;
  area.flags = rt.regs.option2;
  if (!(rt.regs.option2 & kGraphAreaZero)) {
    area.right = static_cast<int>(popInteger32(rt));
    area.bottom = static_cast<int>(popInteger32(rt));
    area.left = static_cast<int>(popInteger32(rt));
    area.top = static_cast<int>(popInteger32(rt));
  }
  statementContext(rt).on.graphArea = area;
  return 0;
}

// Variant 30: a font slot's style text, then its height; the slot in
// option word 2, the face in text register 2.
int takeFontSlot(Runtime& rt) {
  const std::string style = popText(rt);
  const int height = static_cast<int>(popInteger32(rt));
  defineFontSlot(rt.regs.option2, rt.regs.text2, height, style);
  return 0;
}

// Variant 32: the picture source, at most 19 characters.
int setPictureSource(Runtime& rt) {
  char* source = statementContext(rt).on.pictureSource;
  source[0] = 0;
  if (rt.regs.option2 == 0) return 0;
  std::strncat(source, popText(rt), kPictureSourceMax);
  return 0;
}

// Variant 34: typeahead is thrown away.
int throwTypeaheadAway(Runtime&) {
  discardTypeahead();
  return 0;
}

int setWindowTitle(Runtime& rt) {
  consoleSetTitle(rt.regs.text2);
  return 0;
}

// Variant 36: the text is read as if typed.
int typeText(Runtime& rt) {
  stuffKeys(popText(rt));
  return 0;
}

// Variant 42: a text, and with option word 2 a Pointer or a text.
int takeTextAndTarget(Runtime& rt) {
  popText(rt);
  if (rt.regs.option2 == 0) return 0;
  const uint16_t type = popEntry(rt.stack).type;
  if (type != kTypePointer && type != kTypeCharacter) raiseError(kErrStringOrNameExpected);
  return 0;
}

// Variant 43: the help file in the file name register at the topic of
// text register 2 when option word 2 says a topic was given. Without one
// (SET HELP TO file) it only names the help file and opens no viewer.
int openHelp(Runtime& rt) {
  if (rt.regs.option2 != 0) helpOpen(rt.regs.fileName, rt.regs.text2);
  return 0;
}

// Variant 25: the mouse pointer's shape, option word 2.
int setPointer(Runtime& rt) {
  setMouseCursor(rt.regs.option2);
  return 0;
}

// Variant 24: every window is drawn again.
int repaintWindows(Runtime&) {
  repaintAllWindows();
  return 0;
}

struct VariantEntry {
  int variant;
  OnVariant handler;
};

constexpr VariantEntry kVariants[] = {
    {13, ignoreRoutine},
    {14, setFormatRoutine},
    {15, closeAlternate},
    {16, noEffect},
    {17, noEffect},
    {18, closePrinter},
    {19, unsupportedWithReference},
    {20, setMessage},
    {21, setPrinterTarget},
    {23, setAlias},
    {24, repaintWindows},
    {25, setPointer},
    {kOnMenuEnabled, setMenuEnabledVariant},
    {kOnEnablePushButton, enablePushButtonVariant},
    {28, setGraphArea},
    {kOnReleaseMenu, releaseMenuVariant},
    {30, takeFontSlot},
    {31, noEffect},
    {32, setPictureSource},
    {33, moveWindowVariant},
    {kOnDiscardTypeahead, throwTypeaheadAway},
    {35, setWindowTitle},
    {kOnStuffKeys, typeText},
    {kOnMenuTo, menuToVariant},
    {kOnPrompt, addPromptVariant},
    {39, unsupportedWithReference},
    {kOnRemovePushButton, removePushButtonVariant},
    {41, unsupportedWithText},
    {42, takeTextAndTarget},
    {43, openHelp},
};

}  // namespace

void registerOnVariants() {
  for (const VariantEntry& v : kVariants) setOnVariant(v.variant, v.handler);
}

}  // namespace quorix
