// Starting another program without waiting for it. The program reads
// /dev/null, runs in a session of its own and is not a child of the
// runtime (it is started from a short-lived intermediate process that the
// runtime reaps at once), so it leaves no zombie behind and the runtime
// never waits for it.
#pragma once
#include <string>
#include <vector>

namespace quorix::platform {

// Runs `command` through /bin/sh -c. False when no process could be made.
bool startShellCommand(const std::string& command);

// Starts the program `name` (a path, or a name looked up in $PATH) with
// `arguments`, without a shell. A name ending in ".exe" or ".com" (any
// case) that is not found is tried without that ending. False when the
// program is not found or no process could be made.
bool startProgram(const std::string& name, const std::vector<std::string>& arguments);

// The path that startProgram would run for `name`, or "" when there is
// none.
std::string findProgram(const std::string& name);

}  // namespace quorix::platform
