// The single exit path of the runtime.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace quorix {

// Exit statuses: a normal end and QUIT give 0, everything else non-zero.
constexpr int kExitNormal = 0;
constexpr int kExitAborted = 1;    // Abort in the error box, "Terminated!!"
constexpr int kExitNoInput = 2;    // batch mode ran out of keys
constexpr int kExitFatal = 3;      // a fatal error
constexpr int kExitNotLoaded = 4;  // the program file could not be loaded
constexpr int kExitSystemError = 255;

// Closes tables, files, windows and the rest, writes `message` (if any) on the
// console's second-to-last row, and unwinds to the run routine, which ends the
// process with `status`. Never returns.
[[noreturn]] void terminateRun(const char* message, int status);
// Releases everything and returns (the clean-up-only form).
void cleanUpOnly();

// Resources other subsystems release at termination, in the order they must
// close (tables before files, sub-consoles before sound...). The host sets
// the whole list at start-up; a later call replaces it.
using CleanUp = std::function<void()>;
void setTerminationSteps(std::vector<CleanUp> steps);

// Writes termination text on the console: `onFootRow` puts it on the
// second-to-last row first. Installed by the host at start-up.
using TerminationWriter = void (*)(const char* text, bool onFootRow);
void setTerminationWriter(TerminationWriter writer);
bool terminationWriterInstalled();
// The status the run routine hands back.
int pendingExitStatus();
void setRunCycleActive(bool active);

}  // namespace quorix
