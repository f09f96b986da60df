// The numbered settings that the SET option statement (opcode 147) writes.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;
struct StatementContext;

constexpr int kSettingCount = 54;

// The words as the statement last stored them; the only copy of those
// marked "stored only" and of those whose readers are not built yet (GET
// delimiters, SET CONFIRM, SET UNIQUE, SET SOFTSEEK ...).
struct SettingWords {
  int16_t words[kSettingCount] = {
      /*0*/ 3,   0,  0,  0, 0, 0, 0, ':' | (':' << 8),
      0,         0,
      /*10*/ 0,  0,  0,  0, 0, 1, 0, 1,
      0,         0,
      /*20*/ 0,  0,  0,  1, 0, 2, 0, 0,
      0,         0,
      /*30*/ 0,  0,  50, 0, 0, 0, 0, 0,
      0,         0,
      /*40*/ 0,  -1, -2, 1, 1, 1, 0, 30,
      0,         1,
      /*50*/ 80, 0,  1,  0,
  };
};

// The value of setting `number` as the statement last stored it (or its
// initial value); 0 for numbers without a word of their own.
int16_t settingWord(const StatementContext& sc, int number);

// Stores `value` as setting `number` and applies it, as the SET option
// statement does; numbers outside 0..53 are ignored.
void setSettingWord(Runtime& rt, int number, int16_t value);

// Installs opcodes 147 (SET option) and 109 (SET DELIMITERS TO).
void registerSettingStatement();

}  // namespace quorix
