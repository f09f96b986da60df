// Calls the dispatcher makes into other Parts at fixed points of a
// statement's life.
#pragma once

namespace quorix {

struct Runtime;

// Statement start: the display-width counters of the operators.
void resetStatementCounters(Runtime& rt);

// The dispatcher's recovery point was reached: abandon the frames of nested
// runs that the error cut short and restore the continue flag.
void recoverNestedRuns(Runtime& rt);

// Item 577 found a program file: start it as a sub-program (file name register).
void startSubProgramFromRegister(Runtime& rt);

// The no-op trap shared by item 40, items 500/501 and opcode 192.
void noOpTrap(Runtime& rt);

}  // namespace quorix
