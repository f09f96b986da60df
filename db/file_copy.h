// COPY FILE: one file's bytes into another. The source is opened first and
// the copy written to a temporary file beside the target, which takes the
// target's name only when every byte is there: a missing source, a failed
// write or a copy onto the source itself leaves the target as it was.
#pragma once
#include <string>

namespace quorix {

// 0, or 87 when either file is open in the file layer, 78 when the source
// cannot be opened, the target cannot be created or is the source itself,
// 26 when a read or write fails.
int copyFile(const std::string& source, const std::string& target);

}  // namespace quorix
