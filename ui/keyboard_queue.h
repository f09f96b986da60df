// The keys waiting for the program: keys stuffed by the KEYBOARD statement
// first, then (batch mode) the --keys script or the lines of stdin.
#pragma once
#include <string>
#include <vector>

#include "ui/script_input.h"

namespace quorix {

// From the front-end options: the parsed --keys script, or stdin when no
// script was given.
void resetBatchKeys(bool scriptGiven, std::vector<ScriptInput> script);

// The next step of the script: false when none is waiting (and `wait` is
// false, or the script has run out).
bool nextScriptInput(bool wait, ScriptInput& out);
// The next batch key: 0 when none is waiting (and `wait` is false, or the
// keys have run out). Events met on the way are posted, as the windows would
// have posted them while the keys were still to come.
int nextBatchKey(bool wait);
// The next batch key without taking it (events before it are posted).
int peekBatchKey();

// The KEYBOARD statement: every byte of `text` becomes a typed key, ahead of
// keys typed later.
void stuffKeys(const std::string& text);
// Takes a stuffed key, or 0.
int takeStuffedKey();
int peekStuffedKey();
bool hasStuffedKey();
void clearStuffedKeys();

}  // namespace quorix
