// The statement handlers of memory variables and of output, installed
// together at start-up.
#pragma once

namespace quorix {

struct Runtime;

// STORE (70), RELEASE ALL (73), DEC/INC (94, 95), RESTORE (100), SAVE (102),
// RELEASE (118), PUBLIC (121), PRIVATE (122), DECLARE (170), LIST/DISPLAY
// MEMORY (177), and the output statements: ? / ?? (69), @ (71), SAY (74),
// TYPE (76), BEEP (81), the CLEAR family (82, 84, 92, 164), the line break
// (134), EJECT (142) and SET ALTERNATE TO (153).
void registerVariableAndOutputStatements();

void registerVariableStatements();
void registerOutputStatements();
void registerGetStatements();  // GET, READ, CLEAR GETS

// The termination step of the output statements: the alternate file and
// the printer channel close.
void closeOutputFiles(Runtime& rt);

}  // namespace quorix
