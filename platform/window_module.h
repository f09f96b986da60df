// The window module: every part of the runtime that draws with the host's
// toolkit, in a shared library of its own, so that a run without windows
// starts without loading the toolkit. A window run loads it at start; a
// batch run at the first call that needs it (a print job, a picture file
// read through the image readers, a chart), through window_calls.cpp and
// ui/window_painting_calls.cpp.
#pragma once
#include <string>
#include <vector>

namespace quorix::platform {

// The module's file name.
constexpr const char* kWindowModuleFile = "quorix-window.so";

// Where the module is looked for, in order: beside the executable (its own
// directory, from /proc/self/exe), the lib/quorix directory beside the
// executable's bin/, then the installed lib/quorix.
// Never the current directory, nor a path a program gives.
std::vector<std::string> windowModuleCandidates();

// Loads the module once; false when it cannot, with the reason (the file
// tried and the loader's own text) in windowModuleError().
bool loadWindowModule();
bool windowModuleLoaded();
const std::string& windowModuleError();

// The address of the module's entry `name`: null when the module is not
// loaded and `load` is false, or when it will not load.
void* windowModuleEntry(const char* name, bool load);

}  // namespace quorix::platform
