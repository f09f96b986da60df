// Opening a document with the desktop's own viewer.
#pragma once
#include <string>

namespace quorix::platform {

// Runs xdg-open with the path as its one argument (no shell between) and
// waits for it to hand the file over. False when it cannot be started or
// reports a failure.
bool openWithDesktopViewer(const std::string& path);

}  // namespace quorix::platform
