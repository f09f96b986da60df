// Programs name files in upper case (the path builder upper-cases them),
// while the files on a case-sensitive file system may be in any case. A
// name that does not exist as written is looked up component by component
// without regard to case.
#pragma once
#include <string>

namespace quorix {

// The existing path that `path` names when case is ignored, or `path`
// itself when none does. With `lastMayBeNew`, the directories are resolved
// and the last component kept as written (for files about to be created).
std::string resolvePathCase(const std::string& path, bool lastMayBeNew = false);

}  // namespace quorix
