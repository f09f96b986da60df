// Runtime key codes: ordinary characters are their code-page bytes (0-255);
// special keys get the codes below, which compiled programs compare against.
#pragma once

namespace quorix {

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyEsc = 27;

constexpr int kKeyHome = 528;
constexpr int kKeyUp = 529;
constexpr int kKeyPgUp = 530;
constexpr int kKeyLeft = 531;
constexpr int kKeyRight = 533;
constexpr int kKeyEnd = 534;
constexpr int kKeyDown = 535;
constexpr int kKeyPgDn = 536;
constexpr int kKeyInsert = 537;
constexpr int kKeyDelete = 538;

// Ctrl with a cursor key (Home .. PgDn) adds this.
constexpr int kKeyCtrlCursorOffset = 11;

constexpr int kKeyF1 = 550;  // F1..F16 are 550..565
constexpr int kFunctionKeyCount = 16;
constexpr int kKeyCtrlFunctionOffset = 1000;   // Ctrl+Fn
constexpr int kKeyShiftFunctionOffset = 1100;  // Shift+F2..F16

constexpr int kKeyShiftTab = 65295;
constexpr int kKeyShiftPadStar = 1159;

}  // namespace quorix
