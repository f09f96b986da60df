/*
 * Maps a key-down to a runtime code by a chain of tests whose order matters: help-mode switches
 * first, then Shift+Tab, then a filter that gives 0 to whatever has no special code. For a result
 * of 0 with no change of mode, keyOfMessage() goes on to have the key's character queued.
 */
#include "ui/key_translation.h"

#include "platform/messages.h"
#include "platform/virtual_keys.h"
#include "ui/key_codes.h"

namespace quorix {

using namespace platform;

int translateKey(int vk, int modifiers, bool helpMode, HelpModeChange& change) {
  change = HelpModeChange::kNone;
  bool shift = modifiers & kKeyShift;
  bool ctrl = modifiers & kKeyCtrl;
  bool function = vk >= kVkF1 && vk < kVkF1 + kFunctionKeyCount;
  // Relies on the eight cursor keys having consecutive virtual-key values from kVkPrior to
  // kVkDown.
  bool cursor = vk >= kVkPrior && vk <= kVkDown;
  if (shift && vk == kVkF1) {
    change = HelpModeChange::kOn;
    return 0;
  }
  if (vk == kVkEscape && helpMode) {
    change = HelpModeChange::kOff;
    return 0;
  }
  if (shift && vk == kVkTab) return kKeyShiftTab;
  bool padStar = vk == kVkMultiply && (modifiers & kKeyPad);
  if (!function && !cursor && vk != kVkInsert && vk != kVkDelete && !(shift && padStar)) return 0;
  if (shift && padStar) return kKeyShiftPadStar;
  if (ctrl && !cursor && !function) return 0;  // Ctrl+Insert, Ctrl+Delete
  if (vk == kVkInsert) return kKeyInsert;
  if (vk == kVkDelete) return kKeyDelete;
  if (cursor) {
    int code = 0;
    switch (vk) {
      case kVkHome: code = kKeyHome; break;
      case kVkUp: code = kKeyUp; break;
      case kVkPrior: code = kKeyPgUp; break;
      case kVkLeft: code = kKeyLeft; break;
      case kVkRight: code = kKeyRight; break;
      case kVkEnd: code = kKeyEnd; break;
      case kVkDown: code = kKeyDown; break;
      case kVkNext: code = kKeyPgDn; break;
    }
    return ctrl ? code + kKeyCtrlCursorOffset : code;
  }
  int code = kKeyF1 + (vk - kVkF1);
  // Ctrl is tested before Shift, so Ctrl+Shift+F2 gives 551 + 1000 = 1551, the same as Ctrl+F2.
  if (ctrl) return code + kKeyCtrlFunctionOffset;
  if (shift) return code + kKeyShiftFunctionOffset;
  return code;
}

}  // namespace quorix
