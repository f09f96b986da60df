// The setting table: 54 numbered settings. A number either names a word
// that the SET option statement stores option word 1 into, or stands for an
// action. Words that other subsystems read live with them; this table only
// knows where they are.
#include "statements/setting_words.h"

#include "core/instruction_set.h"
#include "core/value_settings.h"
#include "statements/color_settings.h"
#include "statements/statement_context.h"
#include "ui/close_request.h"
#include "ui/code_page.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "vm/dispatcher.h"
#include "vm/operands.h"

namespace quorix {
namespace {

constexpr int kSetColor = 5;
constexpr int kSetDelimiterCharacters = 7;

void apply(Runtime& rt, int number, int16_t value) {
  StatementContext& sc = statementContext(rt);
  if (applyOutputSwitchSetting(sc, number, value)) return;
  if (number == kSetColor) return setColors(rt);
  // The colour slots are the console's; a change goes back whole.
  ColorSlots colors = colorSlots();
  switch (number) {
    case 0: rt.database.settings.openMode = value; break;
    case 1: sc.printer.leftMargin = value; break;
    case 8: sc.printer.topMargin = value; break;
    case 9: colors.colorSay = static_cast<uint16_t>(value); break;
    case 10: colors.colorEnhanced = static_cast<uint16_t>(value); break;
    case 11:
      colors.colorStandard = static_cast<uint16_t>(value);
      setColorSlots(colors);
      consoleSetAttribute(value);
      break;
    case 12: rt.values.exact = value; break;
    case 22: rt.values.century = value; break;
    case 25:
      rt.values.decimals = value;
      rt.database.settings.decimals = value;
      break;
    case 26: rt.database.settings.deleted = value != 0; break;
    case 27: rt.values.fixedDecimals = value; break;
    case 39: rt.database.settings.softSeek = value != 0; break;
    case 30: rt.values.dateFormat = value; break;
    case 34: colors.colorEnhanced = value ? colors.colorEnhanced2 : colors.colorSay; break;
    case 37: colors.colorEnhanced3 = static_cast<uint16_t>(value); break;
    case 38: colors.colorEnhanced2 = static_cast<uint16_t>(value); break;
    case 47: setEventMask(value); break;
    case 48: setOemCodePage(value != 0); break;
    default: break;
  }
  setColorSlots(colors);
}

// Opcode 147: the number on the stack, the value in option word 1.
int opSetOption(Runtime& rt) {
  const int32_t number = popInteger32(rt);
  if (number >= 0 && number < kSettingCount)
    setSettingWord(rt, static_cast<int>(number), rt.regs.option1);
  return 0;
}

// Opcode 109, SET DELIMITERS TO: option word 1 = 0 or 1 restores ":" and
// ":"; otherwise the text on the stack gives the opening and the closing
// character (the opening one twice when it has one), and an empty text
// changes nothing.
int opSetDelimiters(Runtime& rt) {
  constexpr int16_t kDefaultDelimiters = ':' | (':' << 8);
  int16_t& word = statementContext(rt).settings.words[kSetDelimiterCharacters];
  if (rt.regs.option1 == 0 || rt.regs.option1 == 1) {
    word = kDefaultDelimiters;
    return 0;
  }
  popString(rt);
  const auto* text = reinterpret_cast<const unsigned char*>(rt.operands.rightString);
  if (!text[0]) return 0;
  const unsigned char closing = text[1] ? text[1] : text[0];
  word = static_cast<int16_t>(text[0] | (closing << 8));
  return 0;
}

}  // namespace

void setSettingWord(Runtime& rt, int number, int16_t value) {
  if (number < 0 || number >= kSettingCount) return;
  statementContext(rt).settings.words[number] = value;
  apply(rt, number, value);
}

int16_t settingWord(const StatementContext& sc, int number) {
  return number >= 0 && number < kSettingCount ? sc.settings.words[number] : 0;
}

void registerSettingStatement() {
  setStatementHandler(kStmtSetOption, opSetOption);
  setStatementHandler(kStmtSetDelimiters, opSetDelimiters);
}

}  // namespace quorix
