// RENAME: a file takes a new name, never over an existing file.
#pragma once
#include <string>

namespace quorix {

// 0, or 79 when the old file is missing, the new name exists (also as the
// same name in another case) or the system refuses.
int renameFileNoReplace(const std::string& oldName, const std::string& newName);

}  // namespace quorix
