// The host's error routine (the error box and its choices) and the file
// error notice.
#pragma once
#include <string>

namespace quorix {

// Installed as the core's error routine at start-up.
[[noreturn]] void runErrorRoutine(int number, bool fatal);

// What Retry and Ignore in the error box do (RETRY and the error-routine
// return of the call machinery). Each unwinds.
void setErrorChoiceActions(void (*retry)(), void (*ignore)());

// Shows the message of `number` and "File %s" in a warning box; does not
// raise.
void fileErrorNotice(int number, const std::string& fileName);

}  // namespace quorix
