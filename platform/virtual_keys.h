// Virtual key codes of key-down messages (the classic values).
#pragma once

namespace quorix::platform {

constexpr int kVkBack = 0x08;
constexpr int kVkTab = 0x09;
constexpr int kVkReturn = 0x0D;
constexpr int kVkShift = 0x10;
constexpr int kVkControl = 0x11;
constexpr int kVkMenu = 0x12;
constexpr int kVkEscape = 0x1B;
constexpr int kVkSpace = 0x20;
constexpr int kVkPrior = 0x21;  // PgUp
constexpr int kVkNext = 0x22;   // PgDn
constexpr int kVkEnd = 0x23;
constexpr int kVkHome = 0x24;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkInsert = 0x2D;
constexpr int kVkDelete = 0x2E;
constexpr int kVkMultiply = 0x6A;  // numeric-pad *
constexpr int kVkF1 = 0x70;        // F1..F16 are 0x70..0x7F

}  // namespace quorix::platform
