// The host's error routine (the error box and its choices) and the file
// error notice.
#pragma once
#include <string>

namespace quorix {

struct Runtime;

// The core's error routine for `rt`, installed at start-up. Retry and
// Ignore in the error box do what RETRY and the error-routine return do.
[[noreturn]] void runErrorRoutine(Runtime& rt, int number, bool fatal);

// Shows the message of `number` and "File %s" in a warning box; does not
// raise.
void fileErrorNotice(int number, const std::string& fileName);

}  // namespace quorix
