// The setting table: 54 numbered settings. A number either names a word
// that the SET option statement stores option word 1 into, or stands for an
// action. Words that other subsystems read live with them; this table only
// knows where they are.
#include "statements/setting_words.h"

#include "core/instruction_set.h"
#include "db/database_settings.h"
#include "core/expression_settings.h"
#include "vm/operands.h"
#include "vm/dispatcher.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"
#include "ui/close_request.h"
#include "ui/code_page.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"

namespace quorix {
namespace {

// Words kept here: those marked "stored only" and those whose readers are
// not built yet (GET delimiters, SET CONFIRM, SET UNIQUE, SET SOFTSEEK ...).
int16_t gWords[kSettingCount] = {
    /*0*/ 3,  0, 0, 0, 0, 0, 0, ':' | (':' << 8), 0, 0,
    /*10*/ 0, 0, 0, 0, 0, 1, 0, 1, 0, 0,
    /*20*/ 0, 0, 0, 1, 0, 2, 0, 0, 0, 0,
    /*30*/ 0, 0, 50, 0, 0, 0, 0, 0, 0, 0,
    /*40*/ 0, -1, -2, 1, 1, 1, 0, 30, 0, 1,
    /*50*/ 80, 0, 1, 0,
};

void apply(int number, int16_t value) {
  if (applyOutputSwitchSetting(number, value)) return;
  switch (number) {
    case 0: gDbSettings.openMode = value; break;
    case 1: gPrinter.leftMargin = value; break;
    case 5: statementNotAvailable(kStmtSetOption);  // SET COLOR comes with the colour texts
    case 8: gPrinter.topMargin = value; break;
    case 9: gColorSlots.colorSay = static_cast<uint16_t>(value); break;
    case 10: gColorSlots.colorEnhanced = static_cast<uint16_t>(value); break;
    case 11:
      gColorSlots.colorStandard = static_cast<uint16_t>(value);
      consoleSetAttribute(value);
      break;
    case 12: gSetExact = value; break;
    case 22: gCentury = value; break;
    case 25:
      gSetDecimals = value;
      gDbSettings.decimals = value;
      break;
    case 26: gDbSettings.deleted = value != 0; break;
    case 27: gFixedDecimals = value; break;
    case 30: gDateFormat = value; break;
    case 34:
      gColorSlots.colorEnhanced = value ? gColorSlots.colorEnhanced2 : gColorSlots.colorSay;
      break;
    case 37: gColorSlots.colorEnhanced3 = static_cast<uint16_t>(value); break;
    case 38: gColorSlots.colorEnhanced2 = static_cast<uint16_t>(value); break;
    case 47: gEventMask = value; break;
    case 48: setOemCodePage(value != 0); break;
    default: break;
  }
}

// Opcode 147: the number on the stack, the value in option word 1.
int opSetOption() {
  const int32_t number = popInteger32();
  if (number >= 0 && number < kSettingCount) setSettingWord(static_cast<int>(number), gRegs.option1);
  return 0;
}

}  // namespace

void setSettingWord(int number, int16_t value) {
  if (number < 0 || number >= kSettingCount) return;
  gWords[number] = value;
  apply(number, value);
}

int16_t settingWord(int number) {
  return number >= 0 && number < kSettingCount ? gWords[number] : 0;
}

void registerSettingStatement() { setStatementHandler(kStmtSetOption, opSetOption); }

}  // namespace quorix
