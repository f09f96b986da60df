// The event and keyboard-state functions: EVENT, CHKEVENT, LASTKEY, NEXTKEY,
// CHKKEY, MROW, MCOL, MOUSE, VMENU, HMENU, BUTTON, READKEY and KEYSTROKES.
#include <cstdint>

#include "library/key_functions.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "ui/key_codes.h"
#include "ui/keyboard.h"
#include "ui/read_state.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// Key codes are 16-bit words: Shift+Tab (65295) comes back as -241, what
// the Integer type can hold of it.
void pushKeyCode(Runtime& rt, int code) { pushInteger(rt.stack, static_cast<int16_t>(code)); }

// Reads the kind stored in the shared event record and takes nothing off the stack. LASTKEY, MROW,
// MCOL, MOUSE, VMENU, HMENU and BUTTON read the same record, so their answers change only when the
// record does.
void fnEvent(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(eventRecord().eventKind));
}
// Unlike EVENT, this calls pollEvent() and returns its result instead of reading the stored kind.
void fnChkevent(Runtime& rt, int) { pushInteger(rt.stack, static_cast<int16_t>(pollEvent())); }
void fnLastkey(Runtime& rt, int) { pushKeyCode(rt, eventRecord().lastKey); }
void fnNextkey(Runtime& rt, int) { pushKeyCode(rt, peekKey()); }
// Zero from peekKey() counts as no key, so NEXTKEY gives 0 exactly where this gives false.
void fnChkkey(Runtime& rt, int) { pushLogical(rt.stack, peekKey() != 0); }
void fnMrow(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(eventRecord().mouseRow));
}
void fnMcol(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(eventRecord().mouseCol));
}
void fnMouse(Runtime& rt, int) { pushLogical(rt.stack, eventRecord().mouseState != 0); }
void fnVmenu(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(eventRecord().eventItem));
}
// The record's menu number is lowered by one, so a stored 1 is reported as 0 and a stored 0 as -1;
// VMENU passes its item on unshifted.
void fnHmenu(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(eventRecord().eventMenu - 1));
}
void fnButton(Runtime& rt, int) { pushTextCopy(rt, eventRecord().buttonText.c_str()); }

// Several codes may share one number: 3 and kKeyPgDn both give 7.
struct ReadKeyNumber {
  int code, number;
};

// The numbers READKEY() reports for the keys that end a field; any other
// key is reported as its code.
constexpr ReadKeyNumber kReadKeyNumbers[] = {
    {1, 2},
    {3, 7},
    {kKeyPgDn, 7},
    {4, 1},
    {12, 1},
    {5, 4},
    {11, 4},
    {6, 3},
    {kKeyBackspace, 0},
    {19, 0},
    {10, 5},
    {24, 5},
    {kKeyEnter, 15},
    {17, 12},
    {kKeyEsc, 12},
    {18, 6},
    {kKeyPgUp, 6},
    {23, 14},
    {kKeyHome + kKeyCtrlCursorOffset, 33},
    {kKeyPgUp + kKeyCtrlCursorOffset, 34},
    {kKeyEnd + kKeyCtrlCursorOffset, 270},
    {kKeyPgDn + kKeyCtrlCursorOffset, 35},
};

// Added to the key's number when the READ changed something: code 3 gives 7 unchanged and 7 + 256
// = 263 changed.
constexpr int kReadChangedBonus = 256;

// Scans the table in order and returns the first match, so a code listed twice would use its
// earlier entry.
int readKeyNumber(int code) {
  for (const ReadKeyNumber& entry : kReadKeyNumbers)
    if (entry.code == code) return entry.number;
  return code;
}

void fnReadkey(Runtime& rt, int) {
  const ReadState& state = readState();
  int number = readKeyNumber(state.exitKey);
  // The test is on the key code, not the number: code 17 also maps to 12 but does get the bonus,
  // giving 268, while Esc stays 12.
  if (state.updated && state.exitKey != kKeyEsc) number += kReadChangedBonus;
  pushKeyCode(rt, number);
}

void fnKeystrokes(Runtime& rt, int count) {
  EventRecord& ev = eventRecord();
  // The old count is saved before the argument replaces it, because the result is the value before
  // the call.
  const int before = ev.keystrokes;
  if (count > 0) ev.keystrokes = popInteger32(rt);
  pushInteger(rt.stack, static_cast<int16_t>(before));
}

}  // namespace

// The handlers are local to this file, so this table of names is the only way to reach them; a new
// function needs a line here.
void registerEventFunctions() {
  setBuiltinByName("EVENT", fnEvent);
  setBuiltinByName("CHKEVENT", fnChkevent);
  setBuiltinByName("LASTKEY", fnLastkey);
  setBuiltinByName("NEXTKEY", fnNextkey);
  setBuiltinByName("CHKKEY", fnChkkey);
  setBuiltinByName("MROW", fnMrow);
  setBuiltinByName("MCOL", fnMcol);
  setBuiltinByName("MOUSE", fnMouse);
  setBuiltinByName("VMENU", fnVmenu);
  setBuiltinByName("HMENU", fnHmenu);
  setBuiltinByName("BUTTON", fnButton);
  setBuiltinByName("READKEY", fnReadkey);
  setBuiltinByName("KEYSTROKES", fnKeystrokes);
}

}  // namespace quorix
