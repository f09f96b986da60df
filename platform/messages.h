// Window messages as the runtime's window procedures see them. The numbers
// follow the classic window-system protocol so that private messages
// (0x500..0x511) and DDE messages keep their documented values.
#pragma once
#include <cstdint>

namespace quorix::platform {

using WindowId = int;  // 0 is no window
using WindowProc = intptr_t (*)(WindowId window, unsigned message, uintptr_t wParam,
                                intptr_t lParam);

struct Message {
  WindowId window = 0;
  unsigned message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

constexpr unsigned kWmNull = 0x0000;
constexpr unsigned kWmCreate = 0x0001;
constexpr unsigned kWmDestroy = 0x0002;
constexpr unsigned kWmMove = 0x0003;
constexpr unsigned kWmSize = 0x0005;
constexpr unsigned kWmActivate = 0x0006;
constexpr unsigned kWmSetFocus = 0x0007;
constexpr unsigned kWmPaint = 0x000F;
constexpr unsigned kWmClose = 0x0010;
constexpr unsigned kWmQuit = 0x0012;
constexpr unsigned kWmKeyDown = 0x0100;
constexpr unsigned kWmKeyUp = 0x0101;
constexpr unsigned kWmChar = 0x0102;
constexpr unsigned kWmKeyFirst = 0x0100;
constexpr unsigned kWmKeyLast = 0x0108;
constexpr unsigned kWmCommand = 0x0111;
constexpr unsigned kWmSysCommand = 0x0112;
constexpr unsigned kWmHScroll = 0x0114;
constexpr unsigned kWmVScroll = 0x0115;
constexpr unsigned kWmMouseMove = 0x0200;
constexpr unsigned kWmLButtonDown = 0x0201;
constexpr unsigned kWmLButtonUp = 0x0202;
constexpr unsigned kWmLButtonDblClk = 0x0203;
constexpr unsigned kWmRButtonDown = 0x0204;
constexpr unsigned kWmRButtonUp = 0x0205;
constexpr unsigned kWmMButtonDown = 0x0207;
constexpr unsigned kWmMButtonUp = 0x0208;
constexpr unsigned kWmMouseFirst = kWmMouseMove;
constexpr unsigned kWmMouseLast = kWmMButtonUp;
constexpr unsigned kWmUser = 0x0400;

constexpr uintptr_t kScClose = 0xF060;

// The runtime's private messages, posted by window procedures and read by
// the console event reader.
constexpr unsigned kMsgCommand = 0x500;
constexpr unsigned kMsgCloseRequest = 0x501;
constexpr unsigned kMsgClick = 0x502;
constexpr unsigned kMsgVScroll = 0x503;
constexpr unsigned kMsgHScroll = 0x504;
constexpr unsigned kMsgMoved = 0x506;
constexpr unsigned kMsgSized = 0x507;
constexpr unsigned kMsgHelpModeOn = 0x508;
constexpr unsigned kMsgHelpModeOff = 0x509;
constexpr unsigned kMsgMouseActivate = 0x511;
constexpr unsigned kPrivateFirst = 0x500;
constexpr unsigned kPrivateLast = 0x511;

// Key-down lParam: the modifier state when the key went down, and the
// character the key types (plus one; 0 for none), which translateMessage
// turns into a character message.
constexpr intptr_t kKeyShift = 0x01;
constexpr intptr_t kKeyCtrl = 0x02;
constexpr intptr_t kKeyAlt = 0x04;
constexpr intptr_t kKeyPad = 0x08;  // the key is on the numeric pad
inline int keyCharOf(intptr_t lParam) { return static_cast<int>((lParam >> 8) & 0x1FF) - 1; }
inline intptr_t keyLParam(int modifiers, int character) {
  return modifiers | (static_cast<intptr_t>(character + 1) << 8);
}

inline intptr_t pointLParam(int x, int y) {
  return static_cast<intptr_t>((x & 0xFFFF) | ((y & 0xFFFF) << 16));
}
inline int pointX(intptr_t lParam) { return static_cast<int16_t>(lParam & 0xFFFF); }
inline int pointY(intptr_t lParam) { return static_cast<int16_t>((lParam >> 16) & 0xFFFF); }

}  // namespace quorix::platform
