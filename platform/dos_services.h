// The few DOS services the runtime asks for, answered from the host system.
#pragma once
#include <string>

namespace quorix::platform {

// Major * 100 + minor of the DOS the runtime reports.
int dosVersion();
// The current drive as a letter followed by a colon ("C:"). The host
// file system has no drives, so it is always the one drive C.
std::string currentDrive();
// The current directory, without a trailing separator except for the root.
std::string currentDirectory();
// Changes the current directory; false when it does not exist.
bool changeDirectory(const std::string& path);

}  // namespace quorix::platform
