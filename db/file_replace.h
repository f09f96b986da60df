// Replacing a whole file so that a failure never costs the old contents:
// the new bytes go to a temporary file in the same directory, which then
// takes the old one's place in one rename.
#pragma once
#include <cstddef>
#include <string>

namespace quorix {

// Writes `count` bytes as the whole of `path`, creating it when it does
// not exist. 0, or the errno of the step that failed; on failure the old
// file is as it was and no temporary file is left behind. A path that
// names a directory or a file this process may not write is refused.
int replaceFileContents(const std::string& path, const void* bytes, size_t count);

}  // namespace quorix
