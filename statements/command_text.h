// Database commands given as text, for another program that drives the
// current work area (the DDE conversations use it): APPEND, SELECT, USE,
// CLOSE, GO, SKIP, LOCATE, CONTINUE, SET INDEX, SEEK and CHAIN.
#pragma once
#include "db/scope_walk.h"

namespace quorix {

struct Runtime;

// The LOCATE that a later CONTINUE given as text goes on with.
struct CommandTextState {
  ScopeWalk locate;
  int locateArea = -1;  // -1: no LOCATE yet
};

// Runs `text`: -1 when it starts with no statement keyword or its
// operands are wrong, -2 for a statement that needs a table when the
// current area has none, 104 for a keyword of another statement; else the
// engine's result (0 on success), 39 after LOCATE, CONTINUE and SEEK that
// end at the end of the file. SELECT reaches only the program's areas, 1
// to 10 or A to J. Errors in the texts of LOCATE and SEEK, and of SET
// INDEX, are raised as the statements raise them.
int executeCommandText(Runtime& rt, const char* text);

}  // namespace quorix
