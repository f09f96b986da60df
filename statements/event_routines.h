// The event routine table (function keys, ON ERROR and ON ESCAPE), the ON
// statement that fills it, and the hooks that run its routines: the key
// hook for every key read and the error routine's hook.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kEventEntries = 12;
constexpr int kFirstFunctionKey = 550;  // F1; F10 is 559
constexpr int kEscapeKey = 27;

struct EventRoutines {
  uint16_t entries[kEventEntries] = {};  // entry points; 0 = none
  uint16_t spare = 0;                    // variant 12, kept but not consulted
};

extern EventRoutines gEvents;

// The key hook: runs the routine assigned to `key`; true when it consumed
// the key. The output position is put back afterwards.
bool runKeyRoutine(int key);

// Opcode 165 takes its variant from option word 1; variants 0 to 12 are the
// event routines. The settings with operands install their own variants
// here. A variant nobody installed raises error 120.
using OnVariant = int (*)();
void setOnVariant(int variant, OnVariant handler);
constexpr int kOnVariants = 64;

// Installs opcode 165, the key hook and the error hook.
void registerEventRoutines();

}  // namespace quorix
