// Raising runtime errors, the message file ("ERR.DAT") and the last-error
// state that ERROR() and ERRCODE() read. What an error does once raised
// (the error box, Abort, Retry, Ignore) is the host's error routine,
// installed at start-up.
#pragma once
#include <string>

namespace quorix {

// Number of the most recent error raised, or the status left by the most
// recent failing file or table operation (ERROR(), ERRCODE()).
int lastError();
void setLastError(int number);

// Raise an error: runs the ON ERROR routine or shows the error box, then
// unwinds. Never returns.
[[noreturn]] void raiseError(int number);
// Raise with a description line ("a file name", "a variable description").
[[noreturn]] void raiseErrorWithText(const std::string& text, int number);

// Looks the number up in ERR.DAT; fills the message buffer ("%s." or
// "%s.\n%s" with the pending description) and returns the fatal flag.
bool errorText(int number);
// The message buffer filled by the last errorText().
const std::string& errorMessage();

// The error routine's hook for the program's ON ERROR routine; installed by
// the call machinery. Returns only when no routine is set or it may not run.
using ErrorHook = void (*)(int number);
void setErrorHook(ErrorHook hook);
// The hook in force, so that one installed for a while (the source
// compiler turns errors into diagnostics) can put the old one back.
ErrorHook errorHook();
// Takes the description that raiseErrorWithText attached to the error
// being raised (empty when none); a hook that reports the error itself
// takes it so that it does not stick to the next error.
std::string takeErrorDescription();

// What follows a raised error that no hook took: the host's error box and
// its choices. Must unwind; installed once at start-up.
using ErrorRoutine = void (*)(int number, bool fatal);
void setErrorRoutine(ErrorRoutine routine);
bool errorRoutineInstalled();

}  // namespace quorix
