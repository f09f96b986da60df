// The keys waiting for the program: keys stuffed by the KEYBOARD statement
// first, then (batch mode) the --keys script or the lines of stdin.
#pragma once
#include <string>
#include <vector>

namespace quorix {

// From the front-end options: the parsed --keys script, or stdin when no
// script was given.
void resetBatchKeys(bool scriptGiven, std::vector<int> script);

// The next batch key: 0 when none is waiting (and `wait` is false, or the
// keys have run out).
int nextBatchKey(bool wait);

// The KEYBOARD statement: every byte of `text` becomes a typed key, ahead of
// keys typed later.
void stuffKeys(const std::string& text);
// Takes a stuffed key, or 0.
int takeStuffedKey();
bool hasStuffedKey();
void clearStuffedKeys();

}  // namespace quorix
