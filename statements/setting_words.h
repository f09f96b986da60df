// The numbered settings that the SET option statement (opcode 147) writes.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kSettingCount = 54;

// The value of setting `number` as the statement last stored it (or its
// initial value); 0 for numbers without a word of their own.
int16_t settingWord(int number);

// Stores `value` as setting `number` and applies it, as the SET option
// statement does; numbers outside 0..53 are ignored.
void setSettingWord(int number, int16_t value);

// Installs opcode 147.
void registerSettingStatement();

}  // namespace quorix
