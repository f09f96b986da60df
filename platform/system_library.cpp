#include "platform/system_library.h"

namespace quorix::platform {

std::unique_ptr<SharedLibrary> openSystemLibrary(const char* soname, std::string& why) {
  // A bare name: the system's search path only, never a program's folder.
  return SharedLibrary::open(soname, std::string(), why);
}

}  // namespace quorix::platform
