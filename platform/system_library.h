// System libraries that only some statements need (the print server's
// client, the sound device, foreign procedure calls): opened on their first
// use rather than linked, so that a run that needs none of them does not
// load them and all they pull in.
#pragma once
#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace quorix::platform {

// Opens the library `soname` on the system's search path; null with the
// loader's reason in `why` when it does not open.
std::unique_ptr<SharedLibrary> openSystemLibrary(const char* soname, std::string& why);

// Sets `slot` to the library's function `name`; false when it has none.
template <typename Function>
bool bindFunction(const SharedLibrary& library, Function& slot, const char* name) {
  slot = reinterpret_cast<Function>(library.procedure(name));
  return slot != nullptr;
}

}  // namespace quorix::platform
