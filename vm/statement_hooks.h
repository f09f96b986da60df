// Calls the dispatcher makes into other Parts at fixed points of a
// statement's life.
#pragma once

namespace quorix {

// Statement start: the display-width counters of the operators and the
// compile-state word of the expression compiler.
void resetStatementCounters();

// The dispatcher's recovery point was reached: abandon the frames of nested
// runs that the error cut short and restore the continue flag.
void recoverNestedRuns();

// Item 577 found a program file: start it as a sub-program (file name register).
void startSubProgramFromRegister();

// The no-op trap shared by item 40, items 500/501 and opcode 192.
void noOpTrap();

}  // namespace quorix
