// The event routine table (function keys, ON ERROR and ON ESCAPE), the ON
// statement that fills it, and what runs its routines: the key hook for
// every key read and the error routine's first step, both of which the
// host installs.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

constexpr int kEventEntries = 12;
constexpr int kFirstFunctionKey = 550;  // F1; F10 is 559
constexpr int kEscapeKey = 27;

struct EventRoutines {
  uint16_t entries[kEventEntries] = {};  // entry points; 0 = none
  uint16_t spare = 0;                    // variant 12, kept but not consulted
};

// The key hook: runs the routine assigned to `key`; true when it consumed
// the key. The output position is put back afterwards.
bool runKeyRoutine(Runtime& rt, int key);

// The error routine's first step: runs the ON ERROR routine when one is
// set and may run, then goes on after the failed statement (unwinds);
// returns when there is none.
void runErrorRoutineOfProgram(Runtime& rt);

// Opcode 165 takes its variant from option word 1; variants 0 to 12 are the
// event routines. The settings with operands install their own variants
// here. Variants 44 and above have no effect.
using OnVariant = int (*)(Runtime& rt);
void setOnVariant(int variant, OnVariant handler);
constexpr int kOnVariants = 44;

// The routine operand of a variant: the Integer on the stack (an entry
// point) when option word 2 is set, else 0.
int16_t popOnInteger(Runtime& rt);

// Installs opcode 165 and every variant.
void registerEventRoutines();

}  // namespace quorix
